// Tag matching: start tags are rule calls or plain tags pushed on the
// open-tag stack; end tags must close the innermost open tag.
#pragma once

#include <string_view>

#include "base/fast_paths.h"
#include "base/memory.h"
#include "core/context.h"
#include "core/rule_list.h"

namespace ryn {

/// Handles a start tag whose name is the token text (the '<' is read).
void tag_open(Context& cx);
/// Handles an end tag after its '<' and '/'.
void tag_close(Context& cx);

/// The element that a call of the tag rule `rule` opens and that its end tags
/// are checked against: the rule's tag, which under HTML5 or XML markup runs on
/// over the name characters, '-' and ':' at the start of the body, as a tag
/// name in text does (`<card> = <my-card>` opens my-card). The name is the
/// rule's own bytes, or put together in `room`.
std::string_view tag_rule_element(const Context& cx, const Rule& rule, Str& room);

/// A call of the tag rule `rule` written whole, with `last` the last byte of
/// it before its '>' (0 for none): without HTML5 markup its tag is pushed,
/// whatever it is; under HTML5 markup its element is pushed unless it is void
/// or the call ends in "/>", as for a plain start tag.
void tag_rule_opened(Context& cx, const Rule& rule, int last);

/// Under HTML5 markup, whether the '<' just before byte `at` of `line` opens
/// markup: a letter, '/', '!', '?' or '\\' after it does; a digit, '_' or '.'
/// only when the name that begins there is a loaded rule's. Anything else (a
/// blank, '=', the line end, a byte of 128 or more) leaves the '<' as text.
bool tag_lt_opens(const Context& cx, std::string_view line, std::size_t at);

/// "Tag <%s> is never closed" for each tag still open, innermost first,
/// positioned at `at`, except those below the place `strict_from` whose end
/// tag HTML lets an author omit: those from there up were opened by XML
/// markup, the others by markup that lets them be omitted.
void tag_warn_unclosed(const Context& at, std::size_t strict_from);

/// tag_copy_rest for a rest of any form: what the check inline below
/// leaves to a call.
int tag_copy_rest_any(Context& cx, Place from);
/// Copies the rest of a tag, quoted runs whole, up to its '>' (consumed, not
/// written). Returns the last byte written outside quotes (a closing quote
/// after a quoted run), 0 when nothing was written: '/' for a tag closed by "/>".
/// The rest of a start tag or of a rule call begins at the place `from`, where
/// under -a its directive groups run (markup/place.h); a declaration's
/// place is the rest of a declaration or processing instruction, which holds
/// no group.
inline int tag_copy_rest(Context& cx, Place from) {
  // The most common rest is the '>' alone (a call's end, a tag without
  // attributes): checked here, where it costs no call. Inside a quoted value
  // a '>' ends nothing.
  if (kFastPaths && cx.cursor.line < cx.lines && !from.is(PlaceKind::Double) &&
      !from.is(PlaceKind::Single)) {
    const std::string_view l = cx.line(cx.cursor.line);
    const auto at = static_cast<std::size_t>(cx.cursor.column);
    if (at < l.size() && l[at] == '>') {
      cx.cursor.column += 1;
      return 0;
    }
  }
  return tag_copy_rest_any(cx, from);
}

}  // namespace ryn
