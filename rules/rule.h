// Rules: loading rule files into the run's rule list, and the expansion of
// rule calls.
#pragma once

#include "core/context.h"
#include "core/rule.h"

namespace ryn {

/// The rule named by the token text, or nullptr.
const Rule* rule_find(const Context& cx);
/// Loads the rule file named by the context's file name into the rule list; the lines of
/// `cx` are used for the file and are empty again afterwards.
void rule_load(Context& cx);
/// Deletes every rule, newest first, saying so in verbose mode.
void rule_free_all(Context& cx);

/// Handles a call of `rule` whose name was just read (the '<' is read): a
/// text rule's expansion is processed in place of the call, a tag rule is
/// written as its tag and pushed on the open-tag stack. Reads the call up
/// to and including its '>'.
void rule_apply(Context& cx, const Rule& rule);
/// The common case of rule_apply, taken from the line before the call is
/// read as tokens (see PassHooks::rule_call_in_line): a text rule whose
/// expansion is plain text, with plain values, all on `line`.
std::size_t rule_apply_in_line(Context& cx, const Rule& rule, std::string_view line, std::size_t at,
                               std::string_view& left);
}  // namespace ryn
