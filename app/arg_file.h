// Argument files: `@file` on the command line stands for the arguments that
// the file holds, one a line.
#pragma once

#include <cstddef>

#include "base/memory.h"
#include "core/context.h"

namespace ryn {

/// Argument files name others at most this deep: `@a` naming `@b` is two.
inline constexpr int kMaxArgFileDepth = 8;

/// The arguments of the argument file `name`: each line of it, as it stands,
/// without its line end (LF, or CR LF); a last line without a line end
/// counts, and an empty line is an empty argument. A file that cannot be
/// read is the fatal "Can't open file '%s'", positioned at `cx`.
Vec<Str> arg_file_read(const Context& cx, const Str& name);

}  // namespace ryn
