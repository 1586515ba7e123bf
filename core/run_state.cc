// The state of one run.
#include "core/run_state.h"

#include "base/output.h"
#include "core/diag.h"

namespace ryn {

void RunState::flush_for_abort() noexcept {
  // Null until an output is set; an abort before then still flushes the file variables below.
  if (output != nullptr) output->flush_for_abort();
  vars.flush_files();
}

void NestingLevel::too_deep(const Context& cx, Of of, std::string_view name) {
  // `fatal` never returns, so only `Of::File` reaches the second message.
  if (of == Of::Rule) fatal(&cx, "Rule <%s> nested too deeply: maximum is %i", name, kMaxNesting);
  fatal(&cx, "File '%s' nested too deeply: maximum is %i", name, kMaxNesting);
}

}  // namespace ryn
