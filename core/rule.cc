// The rule list: rules kept in the order they were loaded, found by name
// through an index, deleted all at once.
#include "core/rule.h"


namespace ryn {

const Rule* RuleList::find(std::string_view name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &rules_[it->second];
}

void RuleList::insert(Rule rule) {
  index_.emplace(rule.name, rules_.size());
  rules_.push_back(std::move(rule));
}

void RuleList::clear() {
  index_.clear();
  rules_.clear();
}

}  // namespace ryn
