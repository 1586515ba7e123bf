// Tag matching: start tags are rule calls or plain tags pushed on the
// open-tag stack; end tags must close the innermost open tag.
#pragma once

#include <string_view>

#include "driver/context.h"

namespace ryn {

/// Handles a start tag whose name is the token text (the '<' is read).
void tag_open(ryn_opt& opt);
/// Handles an end tag after its '<' and '/'.
void tag_close(ryn_opt& opt);

/// Pushes a tag name (never empty) on `stack`.
void rule_param_push(ryn_opt& opt, Vec<Str>& stack, std::string_view s);
/// Pops the innermost name into `dst`; an empty stack gives the empty string.
void rule_param_pop(Vec<Str>& stack, Str& dst);

}  // namespace ryn
