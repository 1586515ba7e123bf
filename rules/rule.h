// Rules: user-defined tags loaded from rule files, the rule list that holds
// them, and the expansion of rule calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "driver/context.h"
#include "driver/memory.h"

namespace ryn {

/// Longest body a rule may have; one character more is an error.
inline constexpr std::size_t kMaxBody = 65534;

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

/// The rules of the run, with an index by name. Names are unique in it.
class RuleList {
 public:
  /// The rule called `name`, or nullptr. Costs one hash of the name.
  const ryn_rule* find(std::string_view name) const;
  /// Adds a rule whose name is not in the list yet; it becomes the newest.
  /// Rules already in the list stay where they are.
  void insert(ryn_rule rule);
  /// Drops every rule.
  void clear();

  bool empty() const { return rules_.empty(); }
  std::size_t size() const { return rules_.size(); }
  /// The rules, oldest first.
  const Vec<ryn_rule>& oldest_first() const { return rules_; }

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Index = std::unordered_map<Str, std::size_t, NameHash, std::equal_to<>,
                                   CheckedAllocator<std::pair<const Str, std::size_t>>>;

  Vec<ryn_rule> rules_;
  Index index_;  // name -> position in rules_
};

/// The rule named by the token text, or nullptr.
const ryn_rule* rule_find(const ryn_opt& opt);
/// Loads the rule file named by `fname` into the rule list; the lines of
/// `opt` are used for the file and are empty again afterwards.
void rule_load(ryn_opt& opt);
/// Reads the body of a definition, the cursor standing after its '='; sets
/// the rule's tag (tag bodies only) and body.
void rule_read_body(ryn_opt& opt, ryn_rule& rule);
/// Deletes every rule, newest first, saying so in verbose mode.
void rule_free_all(ryn_opt& opt);

/// Handles a call of `rule` whose name was just read (the '<' is read): a
/// text rule's expansion is processed in place of the call, a tag rule is
/// written as its tag and pushed on the open-tag stack. Reads the call up
/// to and including its '>'.
void rule_apply(ryn_opt& opt, const ryn_rule& rule);
/// Reads the actual parameters of a call of `rule` from `opt`; none when
/// the rule has no formal parameters.
Vec<Str> rule_read_actuals(const ryn_rule& rule, ryn_opt& opt);
/// Puts `actuals` in place of the references in the rule's body and appends
/// the result, split at the line ends outside quotes, as lines of `xopt`
/// from its line `lines` on. Messages show the line being built.
void rule_expand(ryn_opt& xopt, const ryn_rule& rule, const Vec<Str>& actuals);

}  // namespace ryn
