// The markup pass: copies plain text to the output and hands every construct
// that begins with '<' to its owner.
#pragma once

#include "core/context.h"

namespace ryn {

/// Runs the pass from the cursor to the end of the text. Rule calls and
/// directive groups go to the run's pass hooks.
void markup_process(Context& cx);
/// Writes `text`, which holds no '<', as the pass writes plain text: in
/// HTML mode the bytes above 127 become character references, or under -u
/// stay as they are where they form UTF-8 sequences.
void text_write(Context& cx, std::string_view text);
/// Copies the rest of a tag, quoted runs whole, up to its '>' (consumed, not
/// written). Returns the last byte written outside quotes (a closing quote
/// after a quoted run), 0 when nothing was written: '/' for a tag closed by "/>".
int tag_copy_rest(Context& cx);

}  // namespace ryn
