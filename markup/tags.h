// Tag matching: start tags are rule calls or plain tags pushed on the
// open-tag stack; end tags must close the innermost open tag.
#pragma once

#include <string_view>

#include "base/memory.h"
#include "core/context.h"
#include "core/rule.h"

namespace ryn {

/// Handles a start tag whose name is the token text (the '<' is read).
void tag_open(Context& cx);
/// Handles an end tag after its '<' and '/'.
void tag_close(Context& cx);

/// Pushes a tag name (never empty) on the open-tag stack.
void tag_push(Context& cx, std::string_view name);
/// The element that a call of the tag rule `rule` opens and that its end tags
/// are checked against: the rule's tag, which under HTML5 markup runs on over
/// the name characters, '-' and ':' at the start of the body, as a tag name in
/// text does (`<card> = <my-card>` opens my-card).
Str tag_rule_element(const Context& cx, const Rule& rule);
/// A call of the tag rule `rule` written whole, with `last` the last byte of
/// it before its '>' (0 for none): without HTML5 markup its tag is pushed,
/// whatever it is; under HTML5 markup its element is pushed unless it is void
/// or the call ends in "/>", as for a plain start tag.
void tag_rule_opened(Context& cx, const Rule& rule, int last);
/// Pops the innermost name into the token text; an empty stack leaves the
/// empty string there.
void tag_pop(Context& cx);

/// Under HTML5 markup, whether the '<' just before byte `at` of `line` opens
/// markup: a letter, '/', '!', '?' or '\\' after it does; a digit, '_' or '.'
/// only when the name that begins there is a loaded rule's. Anything else (a
/// blank, '=', the line end, a byte of 128 or more) leaves the '<' as text.
bool tag_lt_opens(const Context& cx, std::string_view line, std::size_t at);

/// Under HTML5 markup: appends to the token text, a name just read, the rest
/// of the tag name that '-' and ':' continue, and moves the cursor behind it.
void tag_name_extend(Context& cx);

/// The end of a run under HTML5 markup: "Tag <%s> is never closed" for each
/// tag still open, innermost first, except those whose end tag HTML lets an
/// author omit; positioned at `at`.
void tag_warn_unclosed(const Context& at);

}  // namespace ryn
