// The state of one run.
#include "core/run_state.h"

#include "base/output.h"
#include "core/diag.h"

namespace ryn {

void RunState::flush_for_abort() noexcept {
  // The output may be null when an abort comes; the variables' files are flushed either way.
  if (output != nullptr) output->flush_for_abort();
  vars.flush_files();
}

void nesting_too_deep(const Context& cx, NestingOf of, std::string_view name) {
  // The call does not return, so a rule never falls through to the file message below.
  if (of == NestingOf::Rule) fatal(&cx, "Rule <%s> nested too deeply: maximum is %i", name, kMaxNesting);
  fatal(&cx, "File '%s' nested too deeply: maximum is %i", name, kMaxNesting);
}

}  // namespace ryn
