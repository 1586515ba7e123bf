// Rules: user-defined tags loaded from rule files, and their application.
#pragma once

#include <cstdint>
#include <optional>

#include "driver/context.h"
#include "driver/memory.h"

namespace ryn {

/// One defined rule; a rule with a tag is a tag rule, one without a text rule.
struct ryn_rule {
  Str name;
  std::int32_t nparams = 0;
  /// Formal parameters in definition order, each with its '$' or '^'.
  Vec<Str> params;
  std::optional<Str> tag;
  /// Attribute text of a tag rule, or the text of a text rule.
  Str body;
};

/// The rules of the run, oldest first (lookups and deletion go newest first).
using RuleList = Vec<ryn_rule>;

/// The rule named by the token text, or nullptr.
const ryn_rule* rule_find(const ryn_opt& opt);
/// Handles a call of `rule` whose name was just read (the '<' is read).
void rule_apply(ryn_opt& opt, const ryn_rule& rule);
/// Loads the rule file named by `fname` into the rule list.
void rule_load(ryn_opt& opt);
/// Deletes every rule, newest first.
void rule_free_all(ryn_opt& opt);

}  // namespace ryn
