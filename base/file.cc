// Opening files by name.
#include "base/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>

#include "base/file_map.h"

namespace ryn {
namespace {

// The files the run has opened for writing, for the whole process: the
// mappings that consult them are process-wide too. Documents run side by
// side open files from several threads, so every use holds the lock.
struct WrittenFiles {
  std::mutex lock;
  FileIdSet files;
  bool unknown = false;  // one could not be identified
};
WrittenFiles& written_files() {
  static WrittenFiles written;
  return written;
}

}  // namespace

bool file_is_written(const struct stat& st) {
  WrittenFiles& written = written_files();
  const std::lock_guard hold(written.lock);
  return written.unknown || written.files.contains(file_id_of(st));
}

void file_note_standard_streams() {
  // A stream that is closed or cannot be identified writes no file.
  struct stat st;
  WrittenFiles& written = written_files();
  const std::lock_guard hold(written.lock);
  for (int fd = 1; fd <= 2; ++fd)
    if (::fstat(fd, &st) == 0) written.files.insert(file_id_of(st));
}

bool file_fill_standard_streams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor is this one: those below it are open.
    const int got = ::open("/dev/null", O_RDWR);
    if (got != fd) {
      if (got >= 0) ::close(got);
      return false;
    }
  }
  return true;
}

mode_t file_creation_mask() {
  static const mode_t mask = [] {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
  }();
  return mask;
}

void FileDescriptor::reset(int fd) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

namespace {

// The status of a stream just opened, one system call; a file opened for
// writing joins the written files. False for a directory opened to read: it
// opens but holds no text.
bool file_note_opened(std::FILE* f, bool writing, struct stat* st) {
  struct stat own;
  struct stat& status = st != nullptr ? *st : own;
  if (::fstat(fileno(f), &status) != 0) status.st_mode = 0;
  if (writing) {
    WrittenFiles& written = written_files();
    const std::lock_guard hold(written.lock);
    if (status.st_mode == 0)
      written.unknown = true;
    else
      written.files.insert(file_id_of(status));
    return true;
  }
  return !S_ISDIR(status.st_mode);
}

}  // namespace

FilePtr file_try_open(const Str& name, const char* mode, struct stat* st) {
  // A NUL would cut the name short and open some other file.
  if (name.find('\0') != Str::npos) return nullptr;
  // A file about to be written may be one that a mapping shows: the mapping
  // keeps the bytes it held.
  const bool writing = mode[0] != 'r';
  if (writing) map_detach(name.c_str());
  FilePtr f(std::fopen(name.c_str(), mode));
  if (!f || !file_note_opened(f.get(), writing, st)) return nullptr;
  return f;
}

FilePtr file_adopt(FileDescriptor fd, const char* mode, struct stat* st) {
  FilePtr f(::fdopen(fd.get(), mode));
  if (!f) return nullptr;
  fd.release();
  if (!file_note_opened(f.get(), mode[0] != 'r', st)) return nullptr;
  return f;
}

}  // namespace ryn
