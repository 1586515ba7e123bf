// The inclusion statements: other files inserted at the place of the group,
// processed in a child context or copied.
#pragma once

#include "driver/context.h"

namespace ryn {

/// `inryn path`: the whole document, processed in place.
void dire_inryn(ryn_opt& opt);
/// `inbody path`: the part of an HTML document between its body tags, processed.
void dire_inbody(ryn_opt& opt);
/// `inhtml path`: the file copied unchanged.
void dire_inhtml(ryn_opt& opt);
/// `intext path`: the file as preformatted text, '<' and '&' escaped.
void dire_intext(ryn_opt& opt);

}  // namespace ryn
