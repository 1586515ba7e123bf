// Rule files and the rule list. (Loading and application come next.)
#include "rules/rule.h"

#include "driver/diag.h"
#include "driver/run_state.h"
#include "driver/text.h"
#include "scanner/token.h"

namespace ryn {

const ryn_rule* rule_find(const ryn_opt& opt) {
  const RuleList& rules = opt.run->rules;
  const Str& name = token_text(opt);
  for (auto it = rules.rbegin(); it != rules.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

void rule_apply(ryn_opt& opt, const ryn_rule& rule) {
  (void)rule;
  RYN_ASSERT(opt.run, !"rule application", "rule");
}

void rule_load(ryn_opt& opt) {
  const bool par = opt.par;
  opt.par = false;
  ryn_text_load(opt);
  opt.par = par;
  if (opt.lines > 0) ryn_text_unload(opt);
}

void rule_free_all(ryn_opt& opt) {
  RuleList& rules = opt.run->rules;
  for (auto it = rules.rbegin(); it != rules.rend(); ++it) ryn_info(&opt, "Rule %s deleted.", it->name);
  rules.clear();
}

}  // namespace ryn
