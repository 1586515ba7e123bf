// The rule list: rules kept in the order they were loaded, found by name
// through an index, deleted all at once.
#include "rules/rule.h"

#include "driver/diag.h"
#include "driver/run_state.h"
#include "scanner/token.h"

namespace ryn {

const ryn_rule* RuleList::find(std::string_view name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &rules_[it->second];
}

void RuleList::insert(ryn_rule rule) {
  index_.emplace(rule.name, rules_.size());
  rules_.push_back(std::move(rule));
}

void RuleList::clear() {
  index_.clear();
  rules_.clear();
}

const ryn_rule* rule_find(const ryn_opt& opt) { return opt.run->rules.find(token_text(opt)); }

void rule_free_all(ryn_opt& opt) {
  RuleList& rules = opt.run->rules;
  const Vec<ryn_rule>& all = rules.oldest_first();
  for (auto it = all.rbegin(); it != all.rend(); ++it) ryn_info(&opt, "Rule %s deleted.", it->name);
  rules.clear();
}

}  // namespace ryn
