// The bytes of included files, kept for the rest of the run so that including
// the same file again costs no system call.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdio>
#include <string_view>

#include "base/file.h"
#include "base/memory.h"
#include "core/name_index.h"

namespace ryn {

/// A file is kept only up to this many bytes, and all kept files together
/// hold no more than kFileCacheTotal; bigger ones are read at every inclusion.
inline constexpr std::size_t kFileCacheEach = std::size_t{1} << 20;
inline constexpr std::size_t kFileCacheTotal = std::size_t{64} << 20;

/// Kept files by the path opened. A kept file is always a regular one that
/// the run does not write: whatever the run opens for writing or appending
/// is told to the cache first (`writing`), which forgets that file and keeps
/// it out until it is closed; the output being written is never kept. What
/// another process changes during the run is not seen: a kept file stays as
/// it was read first.
class FileCache {
 public:
  /// The bytes kept for `path`, or null. Valid until the cache changes.
  const Str* find(std::string_view path) const {
    const Entry* e = index_.find(entries_, path);
    return e == nullptr ? nullptr : &e->bytes;
  }

  /// Whether a file opened for reading, with status `st`, may be kept: a
  /// regular file within the bounds, neither the output `out` (the file the
  /// document is written to, or null) nor a file open for writing.
  bool admits(const struct stat& st, std::FILE* out);
  /// Keeps `bytes` as what `path` holds (a file that `admits` let in; a copy
  /// that grew past the bounds while it was read is not kept).
  void keep(std::string_view path, const struct stat& st, Str bytes);

  /// The run opened `f` for writing or appending: what is kept of its file
  /// goes, and the file is not kept until `closed(f)`.
  void writing(std::FILE* f);
  /// `f`, given to `writing` before, is about to be closed.
  void closed(std::FILE* f);
  /// A new output `f` of a document: what is kept of its file goes. The
  /// output is never kept, so it needs no entry among the writers.
  void output_opened(std::FILE* f);
  /// Whether the output `out` is a regular file (found once per output).
  bool output_regular(std::FILE* out);
  /// Forgets everything kept (before the run renames or replaces a file).
  void clear();

 private:
  using Id = FileId;
  struct Entry {
    Str name;  // the path opened
    Id id;
    Str bytes;
  };
  struct Writer {
    std::FILE* file;
    Id id;
  };

  static Id id_of(const struct stat& st) { return file_id_of(st); }
  // The status of the output, found once per output; false when fstat fails.
  bool output_status(std::FILE* out);
  void forget(Id id);

  Vec<Entry> entries_;
  NameIndex index_;
  // The files that entries hold (by one path or several), so that a new
  // output whose file is not kept costs one lookup, not a pass.
  FileIdSet kept_ids_;
  std::size_t total_ = 0;
  Vec<Writer> writers_;
  // Set for good once a file opened for writing could not be identified.
  bool blind_ = false;
  // The output whose status is known, and that status.
  std::FILE* output_ = nullptr;
  bool output_known_ = false;
  bool output_is_regular_ = false;
  Id output_id_;
};

}  // namespace ryn
