// The stage of -c in front of a file.
#include "base/held_lines.h"

#include <algorithm>

namespace ryn {

void HeldLines::take(std::string_view bytes, std::uint64_t at, bool keep) {
  if (!keep || !clean(at + bytes.size())) {
    held_ = false;
    if (!kept_.empty()) {
      next_->take(kept_);
      kept_.clear();
    }
    if (!bytes.empty()) next_->take(bytes);
    return;
  }
  // What stands before the hold goes on (bytes kept from an earlier hold
  // first); from its start on the bytes stay. The room for them is made
  // before anything goes on, so that an allocation error hands on nothing
  // twice.
  const std::uint64_t kept_at = at - kept_.size();
  const auto old = static_cast<std::size_t>(std::min<std::uint64_t>(start_ - std::min(start_, kept_at), kept_.size()));
  const auto fresh = static_cast<std::size_t>(std::min<std::uint64_t>(start_ - std::min(start_, at), bytes.size()));
  const std::size_t size = kept_.size() - old + bytes.size() - fresh;
  mem_check_length(size);
  kept_.reserve(size);
  if (old != 0) {
    next_->take(std::string_view(kept_).substr(0, old));
    kept_.erase(0, old);
  }
  if (fresh != 0) next_->take(bytes.substr(0, fresh));
  kept_.append(bytes.substr(fresh));
}

}  // namespace ryn
