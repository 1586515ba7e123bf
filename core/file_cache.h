// The bytes of included files, kept for the rest of the run so that including
// the same file again costs no system call.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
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
/// the run does not write (file_is_written): whatever the run opens for
/// writing or appending, a document's output included, is told to the cache
/// (`writing`), which forgets what it kept of that file. What another
/// process changes during the run is not seen: a kept file stays as it was
/// read first.
class FileCache {
 public:
  /// The bytes kept for `path`, or null. Valid until the cache changes.
  const Str* find(std::string_view path) const {
    const Entry* e = index_.find(entries_, path);
    return e == nullptr ? nullptr : &e->bytes;
  }

  /// Whether a file opened for reading, with status `st`, may be kept: a
  /// regular file within the bounds that the run does not write.
  bool admits(const struct stat& st) const;
  /// Keeps `bytes` as what `path` holds (a file that `admits` let in; a copy
  /// that grew past the bounds while it was read is not kept).
  void keep(std::string_view path, const struct stat& st, Str bytes);

  /// The run opened a file for writing or appending, with status `st` as
  /// file_try_open gives it: what is kept of that file goes (everything, when
  /// the status could not be had).
  void writing(const struct stat& st);
  /// A new output of a document, with status `st`: as `writing`, and the
  /// output's kind is noted for output_regular.
  void output_opened(const struct stat& st);
  /// Whether the output opened last is a regular file.
  bool output_regular() const { return output_is_regular_; }
  /// Forgets everything kept (before the run renames or replaces a file).
  void clear();

 private:
  using Id = FileId;
  struct Entry {
    Str name;  // the path opened
    Id id;
    Str bytes;
  };

  static Id id_of(const struct stat& st) { return file_id_of(st); }
  void forget(Id id);

  Vec<Entry> entries_;
  NameIndex index_;
  // The files that entries hold (by one path or several), so that a new
  // output whose file is not kept costs one lookup, not a pass.
  FileIdSet kept_ids_;
  std::size_t total_ = 0;
  bool output_is_regular_ = false;
};

}  // namespace ryn
