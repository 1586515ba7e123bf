// The rule list: rules kept in the order they were loaded, found by name
// through an index, deleted all at once.
#include "core/rule.h"

namespace ryn {

void RuleList::insert(Rule rule) {
  lengths_ |= std::uint64_t{1} << (rule.name.size() < 63 ? rule.name.size() : 63);
  if (!rule.name.empty()) {
    const auto first = static_cast<unsigned char>(rule.name[0]);
    first_bytes_[first >> 6] |= std::uint64_t{1} << (first & 63);
  }
  rules_.push_back(std::move(rule));
  // A name already held keeps its first rule, as with a map's emplace.
  index_.add(rules_, NameKeeps::First);
}

const Rule* RuleList::find_indexed(std::string_view name) const { return index_.find(rules_, name); }

void RuleList::clear() {
  lengths_ = 0;
  for (std::uint64_t& w : first_bytes_) w = 0;
  index_.clear();
  rules_.clear();
}

}  // namespace ryn
