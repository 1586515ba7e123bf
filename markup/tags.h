// Tag matching: start tags are rule calls or plain tags pushed on the
// open-tag stack; end tags must close the innermost open tag.
#pragma once

#include <string_view>

#include "core/context.h"

namespace ryn {

/// Handles a start tag whose name is the token text (the '<' is read).
void tag_open(Context& cx);
/// Handles an end tag after its '<' and '/'.
void tag_close(Context& cx);

/// Pushes a tag name (never empty) on the open-tag stack.
void tag_push(Context& cx, std::string_view name);
/// Pops the innermost name into the token text; an empty stack leaves the
/// empty string there.
void tag_pop(Context& cx);

}  // namespace ryn
