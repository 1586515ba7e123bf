// The inclusion statements: other files inserted at the place of the group,
// processed in a child context or copied.
#pragma once

#include "core/context.h"

namespace ryn {

/// `inryn path`: the whole document, processed in place.
void dire_inryn(Context& cx);
/// `inbody path`: the part of an HTML document between its body tags, processed.
void dire_inbody(Context& cx);
/// `inhtml path`: the file copied unchanged.
void dire_inhtml(Context& cx);
/// `intext path`: the file as preformatted text, '<' and '&' escaped.
void dire_intext(Context& cx);

}  // namespace ryn
