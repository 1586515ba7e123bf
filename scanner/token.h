// The scanner: characters and tokens read from the lines of a context through
// its cursor. The text of the last token stays in the run's token text.
#pragma once

#include <cstdint>

#include "driver/context.h"
#include "driver/run_state.h"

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
/// Name characters: ASCII letters and digits, '_' and '.'.
inline bool token_is_name_char(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.';
}

/// Returns the next character (0 to 255), '\n' at each line end, or TK_END.
inline int token_getc(ryn_opt& opt) {
  if (opt.cl >= opt.lines) return TK_END;
  const Str& l = opt.line(opt.cl);
  if (static_cast<std::size_t>(opt.cc) < l.size())
    return static_cast<unsigned char>(l[static_cast<std::size_t>(opt.cc++)]);
  ++opt.cl;
  opt.cc = 0;
  return '\n';
}

/// Steps the cursor back over `c`, the character read last.
void token_ungetc(int c, ryn_opt& opt);

/// Reads one token, skipping white space; its text goes to the token text.
int token_get(ryn_opt& opt);

/// Reads one token; unless it is `kind` or TK_END, a fatal error.
int token_expect(int kind, ryn_opt& opt);

/// The run's token text, for reading.
inline const Str& token_text(const ryn_opt& opt) { return opt.run->token_text; }

}  // namespace ryn
