// Skipping: the text of a section part that is not taken, read the way the
// markup pass reads it, with nothing written, called, pushed or reported.
#pragma once

#include "core/context.h"
#include "markup/statement.h"

namespace ryn {

/// Where skipping begins: in plain text, at the start of a statement of a
/// directive group, or inside a statement (passed over up to its ';' or '>').
enum class SkipFrom { Text, Statement, InStatement };

/// What ends a skip: the next part of the innermost section (its elif, else
/// or end), or its end only.
enum class SkipUntil { Part, End };

/// Skips from the cursor to the first keyword of the innermost open section
/// that `until` asks for (a statement that continues or closes it, as the
/// statement table says), and returns that statement, the cursor left just
/// behind its keyword and the keyword in the token text. Sections opened inside the skipped text are
/// followed for nesting (on the section list while they are open). When the
/// text ends first, the fatal "'%s' without 'end'" of the innermost section.
const Statement& markup_skip(Context& cx, SkipUntil until, SkipFrom from);

/// The fatal "'%s' without 'end'" for the innermost open section, positioned
/// just behind the keyword that opened it.
[[noreturn]] void section_unclosed(Context& cx);

}  // namespace ryn
