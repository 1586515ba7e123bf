// Streams owned as values, and opening a file by a name that may hold any byte.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "base/memory.h"

namespace ryn {

/// Closes a stream that nobody closed explicitly (after a fatal error).
struct FileCloser {
  void operator()(std::FILE* f) const noexcept { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

/// Opens `name` with `mode` ("r", "w" or "a"); null when it cannot be opened,
/// when the name holds a NUL byte, or when a directory is named for reading.
/// For reading, `st` (when given) receives the status of the file opened;
/// its st_mode is 0 when the status could not be had.
FilePtr file_try_open(const Str& name, const char* mode, struct stat* st = nullptr);

}  // namespace ryn
