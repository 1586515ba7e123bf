// The markup pass: copies plain text to the output and hands every construct
// that begins with '<' to its owner.
#pragma once

#include "base/fast_paths.h"
#include "core/context.h"

namespace ryn {

/// Runs the pass from the cursor to the end of the text. Rule calls and
/// directive groups go to their owners through markup/pass.h.
void markup_process(Context& cx);
/// Writes `text`, which holds no '<', as the pass writes plain text: in
/// HTML mode the bytes above 127 become character references, or under -u
/// stay as they are where they form UTF-8 sequences.
void text_write(Context& cx, std::string_view text);
/// tag_copy_rest for a rest of any form: what the check inline below
/// leaves to a call.
int tag_copy_rest_any(Context& cx);
/// Copies the rest of a tag, quoted runs whole, up to its '>' (consumed, not
/// written). Returns the last byte written outside quotes (a closing quote
/// after a quoted run), 0 when nothing was written: '/' for a tag closed by "/>".
inline int tag_copy_rest(Context& cx) {
  // The most common rest is the '>' alone (a call's end, a tag without
  // attributes): checked here, where it costs no call.
  if (kFastPaths && cx.cursor.line < cx.lines) {
    const std::string_view l = cx.line(cx.cursor.line);
    const auto at = static_cast<std::size_t>(cx.cursor.column);
    if (at < l.size() && l[at] == '>') {
      cx.cursor.column += 1;
      return 0;
    }
  }
  return tag_copy_rest_any(cx);
}

}  // namespace ryn
