// The scanner: characters and tokens read from the lines of a context through
// its cursor. The text of the last token stays in the run's token text.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/context.h"
#include "core/run_state.h"

namespace ryn {

/// The end of a context's text; differs from every character.
inline constexpr int TK_END = -1;
inline constexpr int TK_NAME = 1;
inline constexpr int TK_STRING = 2;
inline constexpr int TK_PARAM = 3;

/// Longest token text kept; longer names and literals are cut with a warning.
inline constexpr std::size_t kMaxToken = 65535;

/// White space: tab, line feed, vertical tab, form feed, carriage return, blank.
inline bool token_is_space(int c) { return c == ' ' || (c >= 9 && c <= 13); }
namespace token_detail {
struct NameChars {
  bool is[256] = {};
  constexpr NameChars() {
    for (int c = 0; c < 256; ++c)
      is[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '.';
  }
};
inline constexpr NameChars kNameChars;
}  // namespace token_detail

/// Name characters: ASCII letters and digits, '_' and '.'.
inline bool token_is_name_char(int c) {
  return c >= 0 && c < 256 && token_detail::kNameChars.is[c];
}

/// Returns the next character (0 to 255), '\n' at each line end, or TK_END.
inline int token_getc(Context& cx) {
  if (cx.cursor.line >= cx.lines) return TK_END;
  const std::string_view l = cx.line(cx.cursor.line);
  if (static_cast<std::size_t>(cx.cursor.column) < l.size())
    return static_cast<unsigned char>(l[static_cast<std::size_t>(cx.cursor.column++)]);
  ++cx.cursor.line;
  cx.cursor.column = 0;
  return '\n';
}

/// Steps the cursor back over `c`, the character read last.
void token_ungetc(int c, Context& cx);

/// Reads one token, skipping white space; its text goes to the token text.
int token_get(Context& cx);

/// Reads one token; unless it is `kind` or TK_END, a fatal error.
int token_expect(int kind, Context& cx);

/// The run's token text, for reading.
inline const Str& token_text(const Context& cx) { return cx.run->token_text; }

/// Whether the first byte of the token text is one of `set`. Only that byte
/// decides, whatever the kind of token; an empty token text is none of them.
inline bool token_first_in(const Context& cx, std::string_view set) {
  const Str& t = token_text(cx);
  return !t.empty() && t[0] != '\0' && set.find(t[0]) != std::string_view::npos;
}

/// The first byte of the token text, or 0 when it is empty.
inline char token_first(const Context& cx) {
  const Str& t = token_text(cx);
  return t.empty() ? '\0' : t[0];
}

}  // namespace ryn
