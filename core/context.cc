// The processing context.
#include "core/context.h"

#include "core/run_state.h"

namespace ryn {

Context::Context(RunState* r) : run(r) {
  // A nested pass takes the buffers an earlier one left, so that a rule call
  // allocates nothing for its lines once calls at its depth have run.
  if (run != nullptr && run->spare_count > 0) text_.swap(run->spare_lines[--run->spare_count]);
}

Context::~Context() {
  if (run == nullptr || text_.views.capacity() == 0) return;
  if (run->spare_count == run->spare_lines.size()) return;
  text_.clear();
  text_.swap(run->spare_lines[run->spare_count++]);
}

Context Context::child() const {
  Context c(run);
  c.file_name = file_name;
  c.output_name = output_name;
  c.out = out;
  c.cursor = cursor;
  c.mode = mode;
  return c;
}

void Context::clear_lines() {
  drop_lines();
  first = 0;
  cursor = Cursor{};
}

void Context::drop_lines() {
  text_.clear();
  lines = 0;
}

}  // namespace ryn
