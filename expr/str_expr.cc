// String expressions and value_eval.
#include "expr/str_expr.h"

#include <cstdio>
#include <string>

#include "expr/eval.h"
#include "expr/int_expr.h"
#include "scanner/token.h"

namespace ryn {
namespace {

// A line read from a file variable comes in pieces of at most this many bytes.
constexpr std::size_t kMaxLinePiece = 65534;

// Nested expressions recurse through str_sfactor, str_concat and str_substr;
// what only some levels need lives in functions of its own, so that the
// frames of a deep nesting stay small.

[[gnu::noinline]] Str str_variable(ryn_opt& opt, bool attempt) {
  ryn_sym* sym = var_find(opt, token_text(opt));
  if (sym == nullptr)
    expr_fault(opt, attempt, "'%s' is not a valid function or variable", token_text(opt));
  if (sym->type == SYM_STRING) return sym->val.s;
  if (sym->type == SYM_FILE) return str_read_line(opt, *sym);
  expr_fault(opt, attempt, "Type mismatch: %s expected", "string");
}

// "string": the integer factor that follows, in decimal.
[[gnu::noinline]] Str str_of_int(ryn_opt& opt, bool attempt) {
  const std::string digits = std::to_string(int_factor(opt, attempt));
  return Str(digits.data(), digits.size());
}

// The part of `s` that the range after its '[' selects; the token after the
// ']' is read.
[[gnu::noinline]] Str str_range(ryn_opt& opt, bool attempt, const Str& s) {
  Range r;
  if (!range_try(opt, r)) {
    if (attempt) throw AttemptFailed{};
    // range_try has put the cursor back just behind the '['.
    ryn_error(&opt, "Invalid string range");
  }
  if (static_cast<std::size_t>(r.last) > s.size())
    expr_fault(opt, attempt, "String index out of range: %i", r.last);
  Str part = s.substr(static_cast<std::size_t>(r.first - 1),
                      static_cast<std::size_t>(r.last - r.first) + 1);
  token_get(opt);
  return part;
}

// Appends to `v` the substrings that follow while the token text begins with '+'.
[[gnu::noinline]] void str_concat_rest(ryn_opt& opt, bool attempt, Str& v) {
  while (token_first(opt) == '+') {
    const Str w = str_substr(opt, attempt);
    ryn_check_length(v.size() + w.size());
    v += w;
  }
}

}  // namespace

Str str_read_line(const ryn_opt& opt, ryn_sym& file) {
  RYN_ASSERT(opt.run, file.val.f != NULL, "str");
  expr_flush_output(opt);
  std::FILE* f = file.val.f.get();
  Str line;
  while (line.size() < kMaxLinePiece) {
    const int c = std::getc(f);
    if (c == EOF) break;
    line.push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  return line;
}

Str str_sfactor(ryn_opt& opt, bool attempt) {
  switch (token_get(opt)) {
    case '(': {
      ExprLevel level(opt);
      return str_concat(opt, attempt, ")");
    }
    case TK_STRING:
      return token_text(opt);
    case TK_NAME:
      break;
    default:
      expr_fault(opt, attempt, "Syntax error");
  }
  if (token_text(opt) == "string") {
    ExprLevel level(opt);
    return str_of_int(opt, attempt);
  }
  return str_variable(opt, attempt);
}

Str str_substr(ryn_opt& opt, bool attempt) {
  Str s = str_sfactor(opt, attempt);
  if (token_get(opt) != '[') return s;
  return str_range(opt, attempt, s);
}

Str str_concat(ryn_opt& opt, bool attempt, std::string_view set) {
  Str v = str_substr(opt, attempt);
  if (token_first(opt) == '+') str_concat_rest(opt, attempt, v);
  if (!token_first_in(opt, set)) expr_fault(opt, attempt, "'%c' expected", set[0]);
  return v;
}

Str str_eval(ryn_opt& opt, std::string_view set) { return str_concat(opt, false, set); }

bool str_try(ryn_opt& opt, Str& out, std::string_view set) {
  return expr_attempt(opt, out, [&] { return str_concat(opt, true, set); });
}

ryn_sym value_eval(ryn_opt& opt, std::string_view set) {
  ryn_sym r;
  if (int_try(opt, r.val.i, set)) {
    r.type = SYM_INTEGER;
    return r;
  }
  if (str_try(opt, r.val.s, set)) {
    r.type = SYM_STRING;
    return r;
  }
  // Both attempts put the cursor back: the message stands before the expression.
  ryn_error(&opt, "Expression expected");
}

}  // namespace ryn
