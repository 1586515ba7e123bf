// The markup pass: copies plain text to the output and hands every construct
// that begins with '<' to its owner.
#pragma once

#include <string_view>

#include "core/context.h"

namespace ryn {

/// Runs the pass from the cursor to the end of the text. Rule calls and
/// directive groups go to their owners through markup/pass.h.
void markup_process(Context& cx);
/// Writes `text`, which holds no '<', as the pass writes plain text: in
/// HTML mode the bytes above 127 become character references, or under -u
/// stay as they are where they form UTF-8 sequences.
void markup_write_text(Context& cx, std::string_view text);

}  // namespace ryn
