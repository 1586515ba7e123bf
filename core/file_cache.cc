// Included files kept in memory for the rest of the run.
#include "core/file_cache.h"

#include <algorithm>
#include <utility>

namespace ryn {

bool FileCache::admits(const struct stat& st, std::FILE* out) {
  if (blind_ || !S_ISREG(st.st_mode) || st.st_size < 0) return false;
  const auto size = static_cast<unsigned long long>(st.st_size);
  if (size > kFileCacheEach || size > kFileCacheTotal - total_) return false;
  const Id id = id_of(st);
  // Another name (a link) for the output or for a file being written reads
  // bytes that change as the run goes on.
  if (out != nullptr && (!output_status(out) || output_id_ == id)) return false;
  return std::none_of(writers_.begin(), writers_.end(), [&](const Writer& w) { return w.id == id; });
}

void FileCache::keep(std::string_view path, const struct stat& st, Str bytes) {
  if (bytes.size() > kFileCacheEach || bytes.size() > kFileCacheTotal - total_) return;
  if (index_.find(entries_, path) != nullptr) return;
  total_ += bytes.size();
  kept_ids_.insert(id_of(st));
  entries_.push_back(Entry{Str(path), id_of(st), std::move(bytes)});
  index_.add(entries_, NameKeeps::First);
}

void FileCache::writing(std::FILE* f) {
  struct stat st;
  if (::fstat(fileno(f), &st) != 0) {
    // A file written under an unknown identity could be any file read later.
    clear();
    blind_ = true;
    return;
  }
  forget(id_of(st));
  writers_.push_back(Writer{f, id_of(st)});
}

void FileCache::closed(std::FILE* f) {
  // Entries of streams closed without a word stay behind and only keep
  // their files out; every entry of `f` is closed now.
  std::erase_if(writers_, [f](const Writer& w) { return w.file == f; });
}

void FileCache::output_opened(std::FILE* f) {
  output_ = nullptr;
  output_known_ = false;
  if (entries_.empty()) return;  // nothing to forget: the status can wait
  if (!output_status(f)) {
    clear();
    return;
  }
  forget(output_id_);
}

bool FileCache::output_regular(std::FILE* out) { return output_status(out) && output_is_regular_; }

bool FileCache::output_status(std::FILE* out) {
  if (out != output_ || !output_known_) {
    output_ = out;
    output_known_ = true;
    struct stat st;
    if (::fstat(fileno(out), &st) != 0) {
      output_known_ = false;
      return false;
    }
    output_id_ = id_of(st);
    output_is_regular_ = S_ISREG(st.st_mode);
  }
  return true;
}

void FileCache::forget(Id id) {
  if (kept_ids_.erase(id) == 0) return;
  std::erase_if(entries_, [&](const Entry& e) {
    if (!(e.id == id)) return false;
    total_ -= e.bytes.size();
    return true;
  });
  index_.rebuild(entries_, NameKeeps::First);
}

void FileCache::clear() {
  entries_.clear();
  kept_ids_.clear();
  index_.clear();
  total_ = 0;
}

}  // namespace ryn
