// Confined mode (-s): the files that documents name stay inside the folder the
// run started in, so that a document written by someone else cannot read or
// write the rest of the machine.
#pragma once

#include <string>
#include <string_view>

#include "core/context.h"

namespace ryn {

/// Why a path is refused.
enum class Denial {
  none,      ///< the place it names lies inside the folder (or nothing will be opened)
  absolute,  ///< it starts with '/'
  parent,    ///< one of its components is ".."
  outside,   ///< following its links leads out of the folder
  unresolved,  ///< a link on its way cannot be followed to its end (too many links, unreadable)
};

/// The folder the process works in, as an absolute path without links;
/// empty when it cannot be found (then every path is refused).
std::string confine_start_dir();

/// Whether a document may open `path`, read relative to `folder`, and if not,
/// why. `folder` is absolute and holds no links (as confine_start_dir gives).
/// Every link met is followed, the last component's included: a link that
/// points at a file not yet created is judged by where that file would be.
/// Components that do not exist are taken as written. A path holding a NUL
/// byte is left to the open, which refuses it.
Denial confine_path(std::string_view folder, std::string_view path);

/// In confined mode, unless `path` passes confine_path, the fatal
/// "Access denied: '%s'" positioned by `cx`, before anything is opened.
/// `folder` is the folder the file was found through: empty for the folder
/// the run started in; a file that a search folder given on the command line
/// supplied passes that folder instead, which is the caller's to trust.
void confine_check(const Context& cx, const Str& path, std::string_view folder = {});

/// As confine_check for a file that the search folder `folder` (as given on
/// the command line) supplied as `folder/relative`, shown as `path`.
void confine_check_found(const Context& cx, const Str& path, const Str& folder, const Str& relative);

}  // namespace ryn
