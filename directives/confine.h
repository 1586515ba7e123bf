// Confined mode (-s): the files that documents name stay inside the folder the
// run started in, so that a document written by someone else cannot read or
// write the rest of the machine.
#pragma once

#include <sys/stat.h>

#include "base/file.h"
#include "core/context.h"

namespace ryn {

/// The folder the process works in, as a descriptor that the documents'
/// paths are read from for the whole run (-1 when it cannot be opened: then
/// every path is refused).
FileDescriptor confine_start_folder();

/// Opens `path`, named by a document, in confined mode, as file_open opens a
/// name (`mode` "r", "w" or "a"; `st` likewise). The path is read from the
/// folder the run started in one component at a time, each from the
/// descriptor of the folder before it, and the file is opened through the
/// descriptor of the folder that holds it: what is checked is what is
/// opened, whatever changes in the folder meanwhile. A symbolic link is read
/// and its text followed from the folder that holds it, up to 40 links.
/// The fatal "Access denied: '%s'", positioned by `cx`, before anything is
/// created or emptied, when the path is absolute, holds a ".." component,
/// leads out of the folder (a ".." of a link's text above it, a link's text
/// that is absolute), when a component cannot be read for any reason but
/// being missing, or when the file is not a regular file (a folder, a FIFO,
/// a device, a socket). "Can't open file '%s'" when a component is missing
/// (for writing: one before the last), or the path holds a NUL byte.
FilePtr confine_open(const Context& cx, const Str& path, const char* mode, struct stat* st = nullptr);

/// The folder `path`, named by a document, walked as confine_open walks a
/// path and opened to read its names: "Access denied: '%s'" as there, also
/// when it leads to something other than a folder; "Can't open folder '%s'"
/// when it is missing.
FileDescriptor confine_folder(const Context& cx, const Str& path);
/// As confine_open for a file that the search folder `folder` (as given on
/// the command line) supplied as `folder/relative`, shown as `path`: the
/// folder is the caller's, trusted as a whole, and `relative` is read from it.
FilePtr confine_open_found(const Context& cx, const Str& path, const Str& folder, const Str& relative,
                           const char* mode, struct stat* st = nullptr);

}  // namespace ryn
