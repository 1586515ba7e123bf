// The state of one run.
#include "driver/run_state.h"

#include "driver/output.h"

namespace ryn {

void RunState::flush_for_abort() noexcept {
  if (output != nullptr) output->flush_for_abort();
  var_flush_files(vars);
}

}  // namespace ryn
