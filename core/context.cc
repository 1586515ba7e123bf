// The processing context.
#include "core/context.h"

#include "core/run_state.h"

namespace ryn {

Context::Context(RunState* r) : run(r) {
  // A nested pass takes the buffers an earlier one left, so that a rule call
  // allocates nothing for its lines once calls at its depth have run.
  if (run != nullptr && !run->spare_lines.empty()) {
    text_ = std::move(run->spare_lines.back());
    run->spare_lines.pop_back();
  }
}

Context::~Context() {
  if (run == nullptr || text_.views.capacity() == 0) return;
  text_.clear();
  if (run->spare_lines.size() < run->spare_lines.capacity()) run->spare_lines.push_back(std::move(text_));
}

Context Context::child() const {
  Context c(run);
  c.file_name = file_name;
  c.output_name = output_name;
  c.out = out;
  c.cursor = cursor;
  c.html = html;
  c.paragraphs = paragraphs;
  c.verbose = verbose;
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
