// Opening files by name.
#include "base/file.h"

#include <sys/stat.h>

#include <cstdio>

#include "base/file_map.h"

namespace ryn {

FilePtr file_try_open(const Str& name, const char* mode, struct stat* st) {
  // A NUL would cut the name short and open some other file.
  if (name.find('\0') != Str::npos) return nullptr;
  // A file about to be written may be one that a mapping shows: the mapping
  // keeps the bytes it held.
  const bool writing = mode[0] != 'r';
  if (writing) map_detach(name.c_str());
  FilePtr f(std::fopen(name.c_str(), mode));
  if (f && writing) map_note_written(fileno(f.get()));
  if (f && !writing) {
    // A directory opens for reading but holds no text; the check is made on
    // the stream opened, one system call for the name.
    struct stat own;
    struct stat& status = st != nullptr ? *st : own;
    if (::fstat(fileno(f.get()), &status) != 0) status.st_mode = 0;
    if (S_ISDIR(status.st_mode)) return nullptr;
  }
  return f;
}

}  // namespace ryn
