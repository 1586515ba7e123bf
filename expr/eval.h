// What integer and string evaluation share: strict evaluation and attempts,
// the faults that end one or the other, and the bound on nesting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/context.h"
#include "core/diag.h"
#include "core/run_state.h"
#include "scanner/token.h"

namespace ryn {

/// Where a token read from the cursor would begin, when it begins on the
/// cursor's line: the index of the first byte there that is not white space,
/// with the line in `line`. npos when the rest of the line is blank or the text
/// has ended (a token read would go on to a later line).
inline std::size_t expr_peek(const Context& cx, std::string_view& line) {
  if (cx.cursor.line >= cx.lines) return std::string_view::npos;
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
inline bool expr_more_on_line(std::string_view line, std::size_t j) {
  while (j < line.size() && token_is_space(static_cast<unsigned char>(line[j]))) ++j;
  return j < line.size();
}

/// The end of the name at `line[i]`, a name character, when token_get takes
/// it whole and without a warning (at most kMaxToken bytes); else npos.
inline std::size_t expr_plain_name(std::string_view line, std::size_t i) {
  std::size_t j = i + 1;
  while (j < line.size() && token_is_name_char(static_cast<unsigned char>(line[j]))) ++j;
  return j - i <= kMaxToken ? j : std::string_view::npos;
}

/// The end (behind the closing quote) of the literal whose quote is at
/// `line[i]`, when its bytes stand on the line as they are: closed on that
/// line, no backslash, shorter than kMaxToken. Else npos.
inline std::size_t expr_plain_literal(std::string_view line, std::size_t i) {
  const char q = line[i];
  std::size_t k = i + 1;
  while (k < line.size() && line[k] != q && line[k] != '\\') ++k;
  if (k == line.size() || line[k] != q || k - i - 1 >= kMaxToken) return std::string_view::npos;
  return k + 1;
}

/// Whether the token at `line[i]` is read without a warning: no literal that
/// stays open or grows too long, no name cut short.
inline bool expr_quiet_token(std::string_view line, std::size_t i) {
  const auto c = static_cast<unsigned char>(line[i]);
  if (c == '"' || c == '\'') return expr_plain_literal(line, i) != std::string_view::npos;
  if (c == '$' || c == '^' || token_is_name_char(c))
    return expr_plain_name(line, i) != std::string_view::npos;
  return true;
}

/// As token_first_in(cx, set), for the short sets that end expressions.
inline bool expr_ends(const Context& cx, std::string_view set) {
  const char c = token_first(cx);
  if (c == '\0') return false;
  for (const char e : set)
    if (e == c) return true;
  return false;
}

/// Parentheses, unary minus, '#', "int" and "string" nest no deeper.
inline constexpr std::int32_t kMaxExprDepth = 1000;

/// A fault of evaluation: in strict evaluation (`attempt` false) the fatal
/// error with its message; inside an attempt a silent AttemptFailed, caught
/// by the attempt that started it.
template <class... Args>
[[noreturn, gnu::noinline]] void expr_fault(const Context& cx, bool attempt, std::string_view fmt,
                             const Args&... args) {
  if (attempt) throw AttemptFailed{};
  fatal(&cx, fmt, args...);
}

/// The fatal "Expression nested too deeply: maximum is %i".
[[noreturn]] void expr_too_deep(const Context& cx);

/// Counts one level of nesting for as long as it lives; entering level 1001 is
/// the fatal "Expression nested too deeply", inside an attempt as well.
class ExprLevel {
 public:
  explicit ExprLevel(const Context& cx) : run_(*cx.run) {
    if (run_.expr_depth >= kMaxExprDepth) expr_too_deep(cx);
    ++run_.expr_depth;
  }
  ~ExprLevel() { --run_.expr_depth; }
  ExprLevel(const ExprLevel&) = delete;
  ExprLevel& operator=(const ExprLevel&) = delete;

 private:
  RunState& run_;
};

/// Runs `evaluate` as an attempt: true with its value stored in `out`; false
/// when a fault failed it, with the cursor put back where it stood and `out`
/// untouched.
template <class T, class Evaluate>
bool expr_attempt(Context& cx, T& out, Evaluate evaluate) {
  const Cursor mark = cx.cursor;
  try {
    out = evaluate();
  } catch (const AttemptFailed&) {
    cx.cursor = mark;
    return false;
  }
  return true;
}

}  // namespace ryn
