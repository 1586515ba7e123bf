// The rule list: rules kept in the order they were loaded, found by name
// through an index, deleted all at once.
#include "core/rule.h"


namespace ryn {

const Rule* RuleList::find_indexed(std::string_view name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &rules_[it->second];
}

void RuleList::insert(Rule rule) {
  lengths_ |= std::uint64_t{1} << (rule.name.size() < 63 ? rule.name.size() : 63);
  if (!rule.name.empty()) {
    const auto first = static_cast<unsigned char>(rule.name[0]);
    first_bytes_[first >> 6] |= std::uint64_t{1} << (first & 63);
  }
  index_.emplace(rule.name, rules_.size());
  rules_.push_back(std::move(rule));
}

void RuleList::clear() {
  lengths_ = 0;
  for (std::uint64_t& w : first_bytes_) w = 0;
  index_.clear();
  rules_.clear();
}

}  // namespace ryn
