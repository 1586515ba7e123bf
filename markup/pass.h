// The markup pass's calls into the layers above it: declared here, where
// the pass calls them, and defined with their owners (rule calls in rules/,
// directive groups in directives/). A nested pass calls markup_process
// again, so the recursion reads as plain calls both ways.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/context.h"
#include "core/rule_list.h"

namespace ryn {

/// A call of `rule`, whose name was just read (the '<' is read): a text
/// rule's expansion is processed in place of the call, a tag rule is written
/// as its tag and pushed on the open-tag stack. Reads the call up to and
/// including its '>'.
void pass_rule_call(Context& cx, const Rule& rule);

/// A call of `rule` whose name ends at `at` on `line`, the line at the
/// cursor, taken whole from the line when it can be: a text rule whose
/// expansion is plain text, called with plain values, all on the line.
/// Returns the index behind its '>', with its expansion written and `left`
/// the token text it leaves behind (a view into the line or the rule); 0,
/// with nothing changed, leaves the call to pass_rule_call.
std::size_t pass_rule_call_in_line(Context& cx, const Rule& rule, std::string_view line,
                                   std::size_t at, std::string_view& left);

/// Runs statements of a directive group from the cursor (its "<\\" is
/// read): returns after the group's '>' or right after a variable
/// statement, whose ending character (';' or '>') stays in the token text.
void pass_directive_group(Context& cx);

}  // namespace ryn
