// Included files kept in memory for the rest of the run.
#include "core/file_cache.h"

#include <algorithm>
#include <utility>

namespace ryn {

bool FileCache::admits(const struct stat& st) const {
  if (!S_ISREG(st.st_mode) || st.st_size < 0) return false;
  const auto size = static_cast<unsigned long long>(st.st_size);
  // The subtraction cannot wrap, because keep never lets total_ pass kFileCacheTotal.
  if (size > kFileCacheEach || size > kFileCacheTotal - total_) return false;
  return !file_is_written(st);
}

void FileCache::keep(std::string_view path, const struct stat& st, Str bytes) {
  if (bytes.size() > kFileCacheEach || bytes.size() > kFileCacheTotal - total_) return;
  // The first copy of a path stays; returning before total_ grows keeps the sum equal to the bytes
  // held.
  if (index_.find(entries_, path) != nullptr) return;
  total_ += bytes.size();
  kept_ids_.insert(id_of(st));
  entries_.push_back(Entry{Str(path), id_of(st), std::move(bytes)});
  index_.add(entries_, NameKeeps::First);
}

void FileCache::writing(const struct stat& st) {
  // A file written under an unknown identity could be any file kept.
  if (st.st_mode == 0)
    clear();
  else
    forget(id_of(st));
}

void FileCache::output_opened(const struct stat& st) {
  output_is_regular_ = S_ISREG(st.st_mode);
  writing(st);
}

void FileCache::forget(Id id) {
  // An id is held once however many paths share it, so this one erase covers them all.
  if (kept_ids_.erase(id) == 0) return;
  std::erase_if(entries_, [&](const Entry& e) {
    if (!(e.id == id)) return false;
    total_ -= e.bytes.size();
    return true;
  });
  // Erasing shifts later entries, so the index is built again over those left.
  index_.rebuild(entries_, NameKeeps::First);
}

void FileCache::clear() {
  // output_is_regular_ stays as it is, since it describes the last output and not the kept files.
  entries_.clear();
  kept_ids_.clear();
  index_.clear();
  total_ = 0;
}

}  // namespace ryn
