// Data for the loops and headers of a document: the bytes of a data file, the
// files of a folder, the header of a page; each read as -s allows and
// recorded by -M.
#pragma once

#include <string_view>

#include "base/memory.h"
#include "core/context.h"
#include "core/table.h"
#include "scanner/header.h"

namespace ryn {

/// The bytes of the file `path`, which the document names: confined under
/// -s, recorded by -M; "Can't open file '%s'" when it cannot be read.
Str data_read(Context& cx, const Str& path);

/// The paths of the files in the folder of `pattern` whose names match its
/// last component (see glob_match), as `folder/name` (`name` alone for a
/// pattern without a folder), in byte order. Under -s the folder must lie
/// inside the start folder. A wildcard before the last component is the
/// fatal "Invalid pattern: '%s'", a folder that cannot be read "Can't open
/// folder '%s'". Only regular files are listed (a link to one too).
Vec<Str> data_list(Context& cx, const Str& pattern);

/// The header of the file `path` whose bytes are `bytes`, its body's offset
/// noted for inhtml. A header that cannot be read is the fatal error of
/// header_split at its place in the file, with a -w note at `cx`.
Vec<HeaderField> data_header(Context& cx, const Str& path, std::string_view bytes);

/// The variable that a header's `key` gives under `prefix`: the key with
/// each '-' written '_' ("last-modified" gives prefix + "last_modified").
Str data_key_name(const Str& prefix, std::string_view key);

/// A fatal error at `at` in the file `file` that the statement being run
/// in `cx` reads, noted at its keyword under -w with `note`.
[[noreturn]] void data_fault(const Context& cx, const SharedStr& file, Cursor at, std::string_view text,
                             std::string_view note = "read here");

}  // namespace ryn
