// The command line and the run.
#pragma once

#include "core/run_state.h"

namespace ryn {

/// Handles the arguments from left to right; returns the exit status.
int app_main(int argc, char** argv);

/// Connects the markup pass of `run` to rule calls and directive groups.
void app_connect(RunState& run);

}  // namespace ryn
