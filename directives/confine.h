// Confined mode (-s): the files that documents name stay inside the folder the
// run started in, so that a document written by someone else cannot read or
// write the rest of the machine.
#pragma once

#include <string>
#include <string_view>

#include "core/context.h"

namespace ryn {

/// The folder the process works in, as an absolute path without links;
/// empty when it cannot be found (then every path is refused).
std::string confine_start_dir();

/// In confined mode, unless `path` lies inside the folder the run started
/// in, the fatal "Access denied: '%s'" positioned by `cx`, before anything
/// is opened.
void confine_check(const Context& cx, const Str& path);

/// As confine_check for a file that the search folder `folder` (as given on
/// the command line) supplied as `folder/relative`, shown as `path`.
void confine_check_found(const Context& cx, const Str& path, const Str& folder, const Str& relative);

}  // namespace ryn
