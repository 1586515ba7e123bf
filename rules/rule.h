// Rules: loading rule files into the run's rule list, and the expansion of
// rule calls.
#pragma once

#include "core/context.h"
#include "core/rule_list.h"

namespace ryn {

/// Loads the rule file named by the context's file name into the rule list; the lines of
/// `cx` are used for the file and are empty again afterwards.
void rule_load(Context& cx);
/// Deletes every rule, newest first, saying so in verbose mode.
void rule_free_all(Context& cx);
}  // namespace ryn
