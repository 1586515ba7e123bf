// The command line and the run.
#pragma once

namespace ryn {

/// Handles the arguments from left to right; returns the exit status.
int app_main(int argc, char** argv);

}  // namespace ryn
