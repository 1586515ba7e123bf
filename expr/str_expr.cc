// String expressions and value_eval.
#include "expr/str_expr.h"

#include <cstdio>
#include <string>

#include "core/files.h"
#include "expr/eval.h"
#include "expr/int_expr.h"
#include "expr/var.h"
#include "scanner/token.h"

namespace ryn {
namespace {

// Substrings joined by '+', ended by `set`.
Str str_concat(Context& cx, bool attempt, std::string_view set);
// A string factor, or the part of it that a following [range] selects; the
// token after it is read and left in the token text.
Str str_substr(Context& cx, bool attempt);

// A line read from a file variable comes in pieces of at most this many bytes.
constexpr std::size_t kMaxLinePiece = 65534;

// Nested expressions recurse through str_sfactor, str_concat and str_substr;
// what only some levels need lives in functions of its own, so that the
// frames of a deep nesting stay small.

[[gnu::noinline]] Str str_variable(Context& cx, bool attempt) {
  Variable& var = var_named(cx, attempt);
  if (var.type == VarType::String) return var.s;
  if (var.type == VarType::File) return str_read_line(cx, var);
  expr_fault(cx, attempt, "Type mismatch: %s expected", var_type_name(VarType::String));
}

// "string": the integer factor that follows, in decimal.
[[gnu::noinline]] Str str_of_int(Context& cx, bool attempt) {
  const std::string digits = std::to_string(int_factor(cx, attempt));
  return Str(digits.data(), digits.size());
}

// The part of `s` that the range after its '[' selects; the token after the
// ']' is read.
[[gnu::noinline]] Str str_range(Context& cx, bool attempt, const Str& s) {
  Range r;
  if (!range_try(cx, r)) {
    if (attempt) throw AttemptFailed{};
    // range_try has put the cursor back just behind the '['.
    fatal(&cx, "Invalid string range");
  }
  if (static_cast<std::size_t>(r.last) > s.size())
    expr_fault(cx, attempt, "String index out of range: %i", r.last);
  Str part = s.substr(static_cast<std::size_t>(r.first - 1),
                      static_cast<std::size_t>(r.last - r.first) + 1);
  token_get(cx);
  return part;
}

// Appends to `v` the substrings that follow while the token text begins with '+'.
[[gnu::noinline]] void str_concat_rest(Context& cx, bool attempt, Str& v) {
  while (token_first(cx) == '+') {
    const Str w = str_substr(cx, attempt);
    mem_check_length(v.size() + w.size());
    v += w;
  }
}

}  // namespace

Str str_read_line(const Context& cx, Variable& file) {
  RYN_ASSERT(cx.run, file.file != NULL, "str");
  output_flush(cx);
  std::FILE* f = file.file.get();
  Str line;
  while (line.size() < kMaxLinePiece) {
    const int c = std::getc(f);
    if (c == EOF) break;
    line.push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  return line;
}

Str str_sfactor(Context& cx, bool attempt) {
  switch (token_get(cx)) {
    case '(': {
      ExprLevel level(cx);
      return str_concat(cx, attempt, ")");
    }
    case TK_STRING:
      return token_text(cx);
    case TK_NAME:
      break;
    default:
      expr_fault(cx, attempt, "Syntax error");
  }
  if (token_text(cx) == "string") {
    ExprLevel level(cx);
    return str_of_int(cx, attempt);
  }
  return str_variable(cx, attempt);
}

namespace {

Str str_substr(Context& cx, bool attempt) {
  Str s = str_sfactor(cx, attempt);
  if (token_get(cx) != '[') return s;
  return str_range(cx, attempt, s);
}

Str str_concat(Context& cx, bool attempt, std::string_view set) {
  Str v = str_substr(cx, attempt);
  if (token_first(cx) == '+') str_concat_rest(cx, attempt, v);
  if (!token_first_in(cx, set)) expr_fault(cx, attempt, "'%c' expected", set[0]);
  return v;
}

}  // namespace

Str str_eval(Context& cx, std::string_view set) { return str_concat(cx, false, set); }

bool str_try(Context& cx, Str& out, std::string_view set) {
  return expr_attempt(cx, out, [&] { return str_concat(cx, true, set); });
}

Value value_eval(Context& cx, std::string_view set) {
  Value r;
  // A string expression usually shows itself at its first token; the
  // integer attempt that would fail there is not made.
  if (!int_fails_at_first(cx) && int_try(cx, r.i, set)) {
    r.type = VarType::Integer;
    return r;
  }
  if (str_try(cx, r.s, set)) {
    r.type = VarType::String;
    return r;
  }
  // Both attempts put the cursor back: the message stands before the expression.
  fatal(&cx, "Expression expected");
}

}  // namespace ryn
