// Streams owned as values, and opening a file by a name that may hold any byte.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <unordered_set>

#include "base/memory.h"

namespace ryn {

/// Closes a stream that nobody closed explicitly (after a fatal error).
struct FileCloser {
  void operator()(std::FILE* f) const noexcept { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

/// A descriptor owned as a value: closed when it goes, unless it is -1.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& o) noexcept : fd_(o.release()) {}
  FileDescriptor& operator=(FileDescriptor&& o) noexcept {
    if (this != &o) reset(o.release());
    return *this;
  }
  ~FileDescriptor() { reset(); }
  int get() const { return fd_; }
  /// Hands the descriptor over: the caller closes it.
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void reset(int fd = -1);

 private:
  int fd_ = -1;
};

/// Opens `name` with `mode` ("r", "w" or "a"); null when it cannot be opened,
/// when the name holds a NUL byte, or when a directory is named for reading.
/// `st` (when given) receives the status of the file opened; its st_mode is
/// 0 when the status could not be had. A file opened for writing or
/// appending counts as written for the rest of the run (file_is_written).
FilePtr file_try_open(const Str& name, const char* mode, struct stat* st = nullptr);

/// The stream of the descriptor `fd`, opened for `mode` as file_try_open
/// opens a name (the same bookkeeping of written files, `st` likewise); the
/// stream owns the descriptor, which is closed when it cannot be made.
/// A file about to be truncated must have gone through map_detach_file.
FilePtr file_adopt(FileDescriptor fd, const char* mode, struct stat* st = nullptr);

/// A file by identity, whatever name or link it was opened by.
struct FileId {
  dev_t dev = 0;
  ino_t ino = 0;
  bool operator==(const FileId&) const = default;
};
inline FileId file_id_of(const struct stat& st) { return FileId{st.st_dev, st.st_ino}; }

struct FileIdHash {
  std::size_t operator()(const FileId& f) const noexcept {
    return std::hash<ino_t>{}(f.ino) ^ std::hash<dev_t>{}(f.dev) * 0x9e3779b9u;
  }
};
/// A set of files, found by hash: a run over many documents meets each
/// output once, and must not compare it with every one before.
using FileIdSet = std::unordered_set<FileId, FileIdHash, std::equal_to<FileId>, CheckedAllocator<FileId>>;

/// Whether the file with status `st` may change while the run goes on
/// through the run itself: a file it has opened for writing or appending,
/// by any name or link, or its standard output or error (as noted by
/// file_note_standard_streams). Such a file is neither mapped nor kept in
/// memory. Once a file opened for writing could not be identified, every
/// file counts.
bool file_is_written(const struct stat& st);
/// Notes the files that standard output and error go to as written; called
/// as a run starts.
void file_note_standard_streams();

/// The process's file creation mask, read once (the first call is made
/// before a second thread runs: reading it means setting it for a moment).
mode_t file_creation_mask();

/// Opens each of the descriptors 0, 1 and 2 that is closed on /dev/null, so
/// that no file the run opens takes its place (a message would go into a
/// page). False when one cannot be opened; called first thing in a run.
bool file_fill_standard_streams();

}  // namespace ryn
