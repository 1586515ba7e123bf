// The state of one run.
#include "core/run_state.h"

#include "base/output.h"

namespace ryn {

void RunState::flush_for_abort() noexcept {
  if (output != nullptr) output->flush_for_abort();
  vars.flush_files();
}

}  // namespace ryn
