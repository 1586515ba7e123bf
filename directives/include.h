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
/// `inmd path`: a Markdown file, converted to HTML.
void dire_inmd(Context& cx);
/// `inmdbody path`: a Markdown file after its page header, converted to HTML.
void dire_inmdbody(Context& cx);
/// `mdecho string`: a string of Markdown, converted to HTML.
void dire_mdecho(Context& cx);

}  // namespace ryn
