// The scanner: characters and tokens read from the lines of a context through
// its cursor. The text of the last token stays in the run's token text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/fast_paths.h"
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

/// Reads one token, skipping white space; its text goes to the token text.
int token_get(Context& cx);

/// Reads one token; unless it is `kind` or TK_END, a fatal error.
int token_expect(int kind, Context& cx);

/// The run's token text, for reading.
inline const Str& token_text(const Context& cx) { return cx.run->token_text; }

/// The first byte of the token text, or 0 when it is empty.
inline char token_first(const Context& cx) {
  const Str& t = token_text(cx);
  return t.empty() ? '\0' : t[0];
}

/// Whether the first byte of the token text is one of `set`. Only that byte
/// decides, whatever the kind of token; an empty token text is none of them.
inline bool token_first_in(const Context& cx, std::string_view set) {
  const Str& t = token_text(cx);
  if (t.empty() || t[0] == '\0') return false;
  // The sets are a few bytes long: a loop, not a call.
  for (const char e : set)
    if (e == t[0]) return true;
  return false;
}

// Looking at the line without reading a token: where the next token would
// begin, and whether token_get would take a name or a literal there whole
// and without a warning. Callers that take a token from the line this way
// must leave the cursor and the token text as the read would.
/// Where a token read from the cursor would begin, when it begins on the
/// cursor's line: the index of the first byte there that is not white space,
/// with the line in `line`. npos when the rest of the line is blank or the text
/// has ended (a token read would go on to a later line).
inline std::size_t token_line_start(const Context& cx, std::string_view& line) {
  // Every peek of an operand on the line begins here: npos sends each of
  // them to its token read.
  if (!kFastPaths || cx.cursor.line >= cx.lines) return std::string_view::npos;
  line = cx.line(cx.cursor.line);
  auto i = static_cast<std::size_t>(cx.cursor.column);
  while (i < line.size() && token_is_space(static_cast<unsigned char>(line[i]))) ++i;
  return i < line.size() ? i : std::string_view::npos;
}

/// Whether a byte other than white space stands behind `line[j - 1]` on the
/// line. An operand taken from the line without a token read must be followed
/// by one: the token read after it then finds a token there and sets the
/// token text, where at the end of the text it would leave the text of the
/// token before (which callers look at) unchanged.
inline bool token_line_has_more(std::string_view line, std::size_t j) {
  while (j < line.size() && token_is_space(static_cast<unsigned char>(line[j]))) ++j;
  return j < line.size();
}

/// The end of the name at `line[i]`, a name character, when token_get takes
/// it whole and without a warning (at most kMaxToken bytes); else npos.
inline std::size_t token_name_end(std::string_view line, std::size_t i) {
  std::size_t j = i + 1;
  while (j < line.size() && token_is_name_char(static_cast<unsigned char>(line[j]))) ++j;
  return j - i <= kMaxToken ? j : std::string_view::npos;
}

/// The end (behind the closing quote) of the literal whose quote is at
/// `line[i]`, when its bytes stand on the line as they are: closed on that
/// line, no backslash, shorter than kMaxToken. Else npos.
inline std::size_t token_literal_end(std::string_view line, std::size_t i) {
  const char q = line[i];
  std::size_t k = i + 1;
  while (k < line.size() && line[k] != q && line[k] != '\\') ++k;
  if (k == line.size() || line[k] != q || k - i - 1 >= kMaxToken) return std::string_view::npos;
  return k + 1;
}

/// The end of the name at `line[i]` when an operand may be taken from the
/// line there in place of a token read: a name that token_get takes whole,
/// with a token behind it on the line (token_line_has_more). Else npos, also
/// when `line[i]` begins no name.
inline std::size_t token_line_name_end(std::string_view line, std::size_t i) {
  if (!token_is_name_char(static_cast<unsigned char>(line[i]))) return std::string_view::npos;
  const std::size_t j = token_name_end(line, i);
  return j != std::string_view::npos && token_line_has_more(line, j) ? j : std::string_view::npos;
}

/// Whether the token at `line[i]` is read without a warning: no literal that
/// stays open or grows too long, no name cut short.
inline bool token_reads_quietly(std::string_view line, std::size_t i) {
  const auto c = static_cast<unsigned char>(line[i]);
  if (c == '"' || c == '\'') return token_literal_end(line, i) != std::string_view::npos;
  if (c == '$' || c == '^' || token_is_name_char(c))
    return token_name_end(line, i) != std::string_view::npos;
  return true;
}

}  // namespace ryn
