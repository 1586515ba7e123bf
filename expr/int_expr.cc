// Integer expressions. Values are 32-bit; sums, differences, products and
// negations wrap around, computed in unsigned arithmetic.
#include "expr/int_expr.h"

#include <limits>

#include "base/fast_paths.h"

#include "expr/eval.h"
#include "expr/str_expr.h"
#include "expr/var.h"
#include "scanner/token.h"

namespace ryn {
namespace {

// A sum: terms joined by '+' and '-', grouped from the right, ended by `set`.
std::int32_t int_expr(Context& cx, bool attempt, std::string_view set);
// A product: factors joined by '*', '/' and '%', grouped from the right; the
// token after it is read and left in the token text.
std::int32_t int_term(Context& cx, bool attempt);

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

std::int32_t wrap(std::uint32_t u) { return static_cast<std::int32_t>(u); }
std::uint32_t bits(std::int32_t v) { return static_cast<std::uint32_t>(v); }

std::int32_t add(std::int32_t a, std::int32_t b) { return wrap(bits(a) + bits(b)); }
std::int32_t sub(std::int32_t a, std::int32_t b) { return wrap(bits(a) - bits(b)); }
std::int32_t mul(std::int32_t a, std::int32_t b) { return wrap(bits(a) * bits(b)); }
std::int32_t neg(std::int32_t a) { return wrap(0u - bits(a)); }

// Quotient truncated toward zero and remainder with the sign of the dividend;
// the one quotient that does not fit, kMin / -1, wraps to kMin with remainder 0.
std::int32_t divide(std::int32_t a, std::int32_t b, char op) {
  if (a == kMin && b == -1) return op == '/' ? kMin : 0;
  return op == '/' ? a / b : a % b;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Nested expressions recurse through int_factor, int_term and int_expr; what
// only some levels need (chains, conversions, messages) lives in functions of
// its own, so that the frames of a deep nesting stay small.

// The value of an integer variable named by the token text.
[[gnu::noinline]] std::int32_t int_variable(Context& cx, bool attempt) {
  return var_typed(cx, VarType::Integer, attempt).i;
}

// '#': the length of the string factor that follows.
[[gnu::noinline]] std::int32_t int_length(Context& cx, bool attempt) {
  Str own;
  const std::size_t n = str_sfactor_view(cx, attempt, own).size();
  return n > static_cast<std::size_t>(kMax) ? kMax : static_cast<std::int32_t>(n);
}

// "int": the number the string factor that follows begins with.
[[gnu::noinline]] std::int32_t int_of_string(Context& cx, bool attempt) {
  Str own;
  const std::string_view s = str_sfactor_view(cx, attempt, own);
  bool found = false;
  const std::int32_t v = int_convert(s, found);
  // Never a quiet failure of an attempt: the string was read as a number.
  if (!found) fatal(&cx, "Integer expected");
  return v;
}

// "defined": 1 when a variable has the name that follows, else 0.
[[gnu::noinline]] std::int32_t int_defined(Context& cx, bool attempt) {
  if (token_get(cx) != TK_NAME)
    expr_fault(cx, attempt, "Name expected instead of '%s'", token_text(cx));
  return var_find(cx, token_text(cx)) != nullptr ? 1 : 0;
}

// "eof": 1 when nothing is left to read from the file variable that follows.
[[gnu::noinline]] std::int32_t int_eof(Context& cx) {
  return str_file_at_end(cx, str_file_operand(cx)) ? 1 : 0;
}

[[gnu::noinline]] std::int32_t int_leading_digits(std::string_view name) {
  if (name.size() <= 9) {
    // Nine digits fit: nothing to clamp.
    std::int32_t v = 0;
    for (const char c : name) {
      if (!is_digit(c)) break;
      v = v * 10 + (c - '0');
    }
    return v;
  }
  bool found = false;
  return int_convert(name, found);
}

// The rest of a product whose first factor was `first`, the operator being
// the token just read. The factors are collected and folded from the right,
// so that a long chain takes no recursion: 100/10/5 is 100/(10/5).
[[gnu::noinline]] std::int32_t int_term_chain(Context& cx, bool attempt, std::int32_t first, int t) {
  Vec<std::int32_t> left;
  Vec<char> ops;
  std::int32_t last = first;
  while (t == '*' || t == '/' || t == '%') {
    left.push_back(last);
    ops.push_back(static_cast<char>(t));
    last = int_factor(cx, attempt);
    t = token_get(cx);
  }
  std::int32_t v = last;
  for (std::size_t k = left.size(); k-- > 0;) {
    if (ops[k] == '*') {
      v = mul(left[k], v);
    } else {
      if (v == 0) expr_value_fault(cx, attempt, "Division by zero");
      v = divide(left[k], v, ops[k]);
    }
  }
  return v;
}

// The rest of a sum whose first term was `first`, folded from the right:
// 10-3-2 is 10-(3-2).
[[gnu::noinline]] std::int32_t int_expr_chain(Context& cx, bool attempt, std::string_view set,
                                              std::int32_t first) {
  Vec<std::int32_t> left;
  Vec<char> ops;
  std::int32_t last = first;
  for (char c = token_first(cx); c == '+' || c == '-'; c = token_first(cx)) {
    left.push_back(last);
    ops.push_back(c);
    last = int_term(cx, attempt);
  }
  if (!token_first_in(cx, set)) expr_fault(cx, attempt, "'%c' expected", set[0]);
  std::int32_t v = last;
  for (std::size_t k = left.size(); k-- > 0;) v = ops[k] == '+' ? add(left[k], v) : sub(left[k], v);
  return v;
}

}  // namespace

std::int32_t int_convert(std::string_view text, bool& found) {
  std::size_t k = 0;
  while (k < text.size() && token_is_space(static_cast<unsigned char>(text[k]))) ++k;
  bool negative = false;
  if (k < text.size() && (text[k] == '+' || text[k] == '-')) negative = text[k++] == '-';
  // Past 2^31 the value is clamped anyway, so stop growing there.
  constexpr std::int64_t kCap = std::int64_t{1} << 31;
  std::int64_t v = 0;
  found = false;
  for (; k < text.size() && is_digit(text[k]); ++k) {
    found = true;
    if (v < kCap) v = v * 10 + (text[k] - '0');
  }
  if (negative) v = -v;
  if (v > kMax) return kMax;
  if (v < kMin) return kMin;
  return static_cast<std::int32_t>(v);
}

std::int32_t int_factor(Context& cx, bool attempt) {
  // A number or an integer variable is taken from the line without a token
  // read: what follows a factor is always read before the token text is
  // looked at again. Anything else, and a name that faults, takes the token.
  std::string_view l;
  const std::size_t i = token_line_start(cx, l);
  if (i != std::string_view::npos) {
    const std::size_t j = token_line_name_end(l, i);
    if (j != std::string_view::npos) {
      const std::string_view name = l.substr(i, j - i);
      if (is_digit(name[0])) {
        cx.cursor.column = static_cast<std::int32_t>(j);
        return int_leading_digits(name);
      }
      if (name != "int" && name != "defined") {
        const Variable* var = var_find(cx, name);
        if (var != nullptr && var->type == VarType::Integer) {
          cx.cursor.column = static_cast<std::int32_t>(j);
          return var->i;
        }
      }
    }
  }
  int t = token_get(cx);
  while (t == '+') t = token_get(cx);  // unary plus signs change nothing
  switch (t) {
    case '-': {
      ExprLevel level(cx);
      return neg(int_factor(cx, attempt));
    }
    case '(': {
      ExprLevel level(cx);
      return int_expr(cx, attempt, ")");
    }
    case '#': {
      ExprLevel level(cx);
      return int_length(cx, attempt);
    }
    case TK_NAME:
      break;
    default:
      expr_fault(cx, attempt, "Syntax error");
  }
  const Str& name = token_text(cx);
  if (name == "int") {
    ExprLevel level(cx);
    return int_of_string(cx, attempt);
  }
  // A variable named "defined" hides the test.
  if (name == "defined" && var_find(cx, name) == nullptr) return int_defined(cx, attempt);
  // So does a variable named "eof".
  if (name == "eof" && var_find(cx, name) == nullptr) return int_eof(cx);
  if (is_digit(name[0])) return int_leading_digits(name);
  return int_variable(cx, attempt);
}

namespace {

// The rest of a product whose first factor was `first`.
std::int32_t int_term_rest(Context& cx, bool attempt, std::int32_t first) {
  const int t = token_get(cx);
  if (t == '*' || t == '/' || t == '%') return int_term_chain(cx, attempt, first, t);
  return first;
}

std::int32_t int_term(Context& cx, bool attempt) {
  return int_term_rest(cx, attempt, int_factor(cx, attempt));
}

// The rest of a sum whose first term was `first`, the token after it read.
std::int32_t int_expr_rest(Context& cx, bool attempt, std::string_view set, std::int32_t first) {
  // Only the first byte of the token text counts here, whatever its kind.
  const char c = token_first(cx);
  if (c == '+' || c == '-') return int_expr_chain(cx, attempt, set, first);
  if (!token_first_in(cx, set)) expr_fault(cx, attempt, "'%c' expected", set[0]);
  return first;
}

std::int32_t int_expr(Context& cx, bool attempt, std::string_view set) {
  return int_expr_rest(cx, attempt, set, int_term(cx, attempt));
}

}  // namespace

bool int_fails_at_first(Context& cx) {
  if (!kFastPaths) return false;
  // The first byte that is not white space; a line end is white space.
  Cursor at = cx.cursor;
  std::string_view l;
  for (;;) {
    if (at.line >= cx.lines) return false;
    l = cx.line(at.line);
    auto i = static_cast<std::size_t>(at.column);
    while (i < l.size() && token_is_space(static_cast<unsigned char>(l[i]))) ++i;
    if (i < l.size()) {
      at.column = static_cast<std::int32_t>(i);
      break;
    }
    at = Cursor{at.line + 1, 0};
  }
  const auto i = static_cast<std::size_t>(at.column);
  const char c = l[i];
  if (c != '"' && c != '\'') {
    if (!token_is_name_char(static_cast<unsigned char>(c)) || is_digit(c)) return false;
    const std::size_t j = token_name_end(l, i);
    // A name long enough to be cut (with a warning) takes the general path.
    if (j == std::string_view::npos) return false;
    const std::string_view name = l.substr(i, j - i);
    if (name == "int") return false;
    const Variable* var = var_find(cx, name);
    if (var != nullptr && var->type == VarType::Integer) return false;
    // "defined" and "eof" begin an integer factor unless a variable hides them.
    if (var == nullptr && (name == "defined" || name == "eof")) return false;
  }
  // The attempt would read this one token and fail on it.
  const Cursor mark = cx.cursor;
  token_get(cx);
  cx.cursor = mark;
  return true;
}

std::int32_t int_eval(Context& cx, std::string_view set) { return int_expr(cx, false, set); }

bool int_try(Context& cx, std::int32_t& out, std::string_view set) {
  return expr_attempt(cx, out, [&] { return int_expr(cx, true, set); });
}

bool int_try_after(Context& cx, std::int32_t& out, std::string_view set, std::int32_t first,
                   std::int32_t end) {
  return expr_attempt(cx, out, [&] {
    cx.cursor.column = end;
    return int_expr_rest(cx, true, set, int_term_rest(cx, true, first));
  });
}

namespace {

// Whether the range at the cursor begins with ':', which is then read; else
// the cursor stays. A token that warns when it is read (see token_reads_quietly)
// is read here and put back, so that it warns again when its value is read.
bool range_opens_with_colon(Context& cx) {
  std::string_view l;
  const std::size_t i = token_line_start(cx, l);
  if (i != std::string_view::npos && token_reads_quietly(l, i) &&
      (l[i] != ':' || token_line_has_more(l, i + 1))) {
    if (l[i] != ':') return false;
    // The token text is not looked at before the next token is read.
    cx.cursor.column = static_cast<std::int32_t>(i + 1);
    return true;
  }
  const Cursor mark = cx.cursor;
  if (token_get(cx) == ':') return true;
  cx.cursor = mark;
  return false;
}

// The end of a number at `l[i]` of at most nine digits whose run of name
// characters holds nothing else, with its value in `v`; else npos.
std::size_t range_number(std::string_view l, std::size_t i, std::int32_t& v) {
  std::size_t j = i;
  v = 0;
  while (j < l.size() && j - i < 9 && is_digit(l[j])) v = v * 10 + (l[j++] - '0');
  if (j == i || (j < l.size() && token_is_name_char(static_cast<unsigned char>(l[j]))))
    return std::string_view::npos;
  return j;
}

std::size_t range_blanks(std::string_view l, std::size_t k) {
  while (k < l.size() && token_is_space(static_cast<unsigned char>(l[k]))) ++k;
  return k;
}

// A range of numbers in order on the cursor's line, [i], [i:j] or [:j] with
// 1 <= i <= j, read at once up to and including its ']', which is left in
// the token text. False, with nothing read, for any other range.
bool range_of_numbers(Context& cx, Range& out) {
  std::string_view l;
  std::size_t k = token_line_start(cx, l);
  if (k == std::string_view::npos) return false;
  Range r;
  bool colon = l[k] == ':';
  if (colon) {
    r.first = 1;
  } else {
    k = range_number(l, k, r.first);
    if (k == std::string_view::npos) return false;
    k = range_blanks(l, k);
    colon = k < l.size() && l[k] == ':';
    r.last = r.first;
  }
  if (colon) {
    k = range_blanks(l, k + 1);
    if (k == l.size()) return false;
    k = range_number(l, k, r.last);
    if (k == std::string_view::npos) return false;
    k = range_blanks(l, k);
  }
  if (k == l.size() || l[k] != ']' || r.first < 1 || r.last < r.first) return false;
  cx.cursor.column = static_cast<std::int32_t>(k + 1);
  cx.run->token_text.assign(1, ']');
  out = r;
  return true;
}

// A range after its '[', strict or as an attempt; an attempt that fails puts
// the cursor back just behind the '['.
bool range_read(Context& cx, Range& out, bool attempt) {
  const Cursor mark = cx.cursor;
  auto fail = [&] {
    cx.cursor = mark;
    return false;
  };
  auto value = [&](std::int32_t& v, std::string_view set) {
    if (attempt) return int_try(cx, v, set);
    v = int_eval(cx, set);
    return true;
  };
  auto out_of_range = [&](std::int32_t at) {
    if (!attempt) fatal(&cx, "String index out of range: %i", at);
    if (cx.run->notes.on) [[unlikely]]
      expr_hide_fault(cx, message_format("String index out of range: %i", {at}));
    return fail();
  };
  Range r;
  if (range_opens_with_colon(cx)) {
    r.first = 1;
    if (!value(r.last, "]")) return fail();
  } else {
    if (!value(r.first, ":]")) return fail();
    if (r.first < 1) return out_of_range(r.first);
    if (token_first(cx) == ']')
      r.last = r.first;
    else if (!value(r.last, "]"))
      return fail();
  }
  if (r.last < r.first) return out_of_range(r.last);
  out = r;
  return true;
}

}  // namespace

bool range_try(Context& cx, Range& out) {
  return range_of_numbers(cx, out) || range_read(cx, out, true);
}

Range range_eval(Context& cx) {
  Range r;
  if (!range_of_numbers(cx, r)) range_read(cx, r, false);
  return r;
}

}  // namespace ryn
