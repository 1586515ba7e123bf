// The markup pass: copies plain text to the output and hands every construct
// that begins with '<' to its owner.
#pragma once

#include "driver/context.h"

namespace ryn {

/// Runs the pass from the cursor to the end of the text.
void ryn_process(ryn_opt& opt);
/// Copies plain text up to the next '<' (consumed, not written): 1, or 0 at
/// the end of the text.
int text_copy(ryn_opt& opt);
/// Copies the rest of a tag, quoted runs whole, up to its '>' (consumed, not written).
void tag_copy_rest(ryn_opt& opt);
/// Copies a comment, declaration or processing instruction after '<' and `k`.
void comment_copy(ryn_opt& opt, int k);
/// Copies the content of a pre element verbatim and writes its end tag.
void pre_copy(ryn_opt& opt);

}  // namespace ryn
