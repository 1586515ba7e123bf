// String expressions and value_eval.
#include "expr/str_expr.h"

#include <cstdio>
#include <string>

#include "core/files.h"
#include "expr/eval.h"
#include "expr/int_expr.h"
#include "expr/var.h"
#include "markup/escape.h"
#include "scanner/token.h"

namespace ryn {
namespace {

// Substrings joined by '+', ended by `set`.
Str str_concat(Context& cx, bool attempt, std::string_view set);

// A line read from a file variable comes in pieces of at most this many bytes.
constexpr std::size_t kMaxLinePiece = 65534;

// Nested expressions recurse through str_sfactor_view, str_concat and
// str_substr_into; what only some levels need lives in functions of its own,
// so that the frames of a deep nesting stay small.

// The next line of the file of a file variable, with its line feed, at most
// kMaxLinePiece bytes; empty at the end of the file.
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
  if (cx.run->notes.on) [[unlikely]]
    note_line_read(cx.run->notes, file.name, !line.empty(), !line.empty() && line.back() == '\n');
  return line;
}

// As str_read_line, without the line feed and a '\r' just before it. A
// piece that ends in '\r' takes the line feed behind it too, so that a line
// end is never split between two pieces.
Str str_read_bare_line(const Context& cx, Variable& file) {
  Str line = str_read_line(cx, file);
  if (line.empty()) return line;
  if (line.back() == '\n') {
    line.pop_back();
    if (!line.empty() && line.back() == '\r') line.pop_back();
  } else if (line.back() == '\r' && line.size() == kMaxLinePiece) {
    std::FILE* f = file.file.get();
    const int c = std::getc(f);
    if (c == '\n')
      line.pop_back();
    else if (c != EOF)
      std::ungetc(c, f);
  }
  return line;
}

// The value of the variable named by the token text.
[[gnu::noinline]] std::string_view str_variable(Context& cx, bool attempt, Str& own) {
  Variable& var = var_named(cx, attempt);
  if (var.type == VarType::String) return var.s;
  if (var.type == VarType::File) {
    own = str_read_line(cx, var);
    return own;
  }
  expr_fault(cx, attempt, "Type mismatch: %s expected", var_type_name(VarType::String));
}

// "line": the next line of the file variable that follows, without its end.
[[gnu::noinline]] std::string_view str_line(Context& cx, Str& own) {
  own = str_read_bare_line(cx, str_file_operand(cx));
  return own;
}

// "string": the integer factor that follows, in decimal.
[[gnu::noinline]] std::string_view str_of_int(Context& cx, bool attempt, Str& own) {
  const std::string digits = std::to_string(int_factor(cx, attempt));
  own.assign(digits.data(), digits.size());
  return own;
}

// "esc": the string factor that follows, with the five bytes that markup
// gives a meaning written as references, so that it stands as text in an
// element or in a quoted attribute value of either quote.
[[gnu::noinline]] std::string_view str_escaped(Context& cx, bool attempt, Str& own) {
  Str inner;
  const std::string_view s = str_sfactor_view(cx, attempt, inner);
  Str v;
  escape_html(s, v);
  own.swap(v);
  return own;
}

// The part of `s` that the range after its '[' selects; the token after the
// ']' is read.
[[gnu::noinline]] std::string_view str_range(Context& cx, bool attempt, std::string_view s) {
  Range r;
  if (!range_try(cx, r)) {
    if (attempt) throw AttemptFailed{};
    // range_try has put the cursor back just behind the '['.
    fatal(&cx, "Invalid string range");
  }
  if (static_cast<std::size_t>(r.last) > s.size())
    expr_value_fault(cx, attempt, "String index out of range: %i", r.last);
  const std::string_view part = s.substr(static_cast<std::size_t>(r.first - 1),
                                         static_cast<std::size_t>(r.last - r.first) + 1);
  token_get(cx);
  return part;
}

[[gnu::noinline]] std::string_view str_parenthesized(Context& cx, bool attempt, Str& own) {
  ExprLevel level(cx);
  own = str_concat(cx, attempt, ")");
  return own;
}

// Appends to `v` the substring whose factor `s` has been read: `s` itself, or
// the part of it that a following [range] selects. The token after it is
// read and left in the token text.
void str_substr_rest(Context& cx, bool attempt, std::string_view s, Str& own, Str& v) {
  if (token_get(cx) == '[') s = str_range(cx, attempt, s);
  if (v.empty() && !own.empty() && s.data() == own.data() && s.size() == own.size()) {
    // A value built for this factor alone becomes the result as it is.
    v.swap(own);
    return;
  }
  mem_check_length(v.size() + s.size());
  v.append(s);
}

// Appends to `v` a string factor, or the part of it that a following [range]
// selects; the token after it is read and left in the token text.
void str_substr_into(Context& cx, bool attempt, Str& v) {
  Str own;
  const std::string_view s = str_sfactor_view(cx, attempt, own);
  str_substr_rest(cx, attempt, s, own, v);
}

// Appends to `v` the substrings that follow while the token text begins with
// '+', and checks the terminator.
void str_concat_rest(Context& cx, bool attempt, std::string_view set, Str& v) {
  while (token_first(cx) == '+') str_substr_into(cx, attempt, v);
  if (!token_first_in(cx, set)) expr_fault(cx, attempt, "'%c' expected", set[0]);
}

Str str_concat(Context& cx, bool attempt, std::string_view set) {
  Str v;
  str_substr_into(cx, attempt, v);
  str_concat_rest(cx, attempt, set, v);
  return v;
}

// As str_try, for an expression whose first factor, the value of the string
// variable `var`, is on the cursor's line and ends before column `end`.
bool str_try_after(Context& cx, Str& out, std::string_view set, const Variable& var,
                   std::int32_t end) {
  return expr_attempt(cx, out, [&] {
    cx.cursor.column = end;
    Str own;
    Str v;
    str_substr_rest(cx, true, var.s, own, v);
    str_concat_rest(cx, true, set, v);
    return v;
  });
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool str_file_at_end(const Context& cx, Variable& file) {
  RYN_ASSERT(cx.run, file.file != NULL, "str");
  output_flush(cx);
  std::FILE* f = file.file.get();
  const int c = std::getc(f);
  if (c == EOF) return true;
  std::ungetc(c, f);
  return false;
}

Variable& str_file_operand(Context& cx) {
  if (token_get(cx) != TK_NAME) fatal(&cx, "Name expected instead of '%s'", token_text(cx));
  return var_typed(cx, VarType::File);
}

std::string_view str_sfactor_view(Context& cx, bool attempt, Str& own) {
  // A string variable and a literal that stands on the line as it is are
  // taken without a token read: what follows a factor is always read before
  // the token text is looked at again.
  std::string_view l;
  const std::size_t i = token_line_start(cx, l);
  if (i != std::string_view::npos) {
    const char c = l[i];
    if (c == '"' || c == '\'') {
      const std::size_t j = token_literal_end(l, i);
      if (j != std::string_view::npos && token_line_has_more(l, j)) {
        cx.cursor.column = static_cast<std::int32_t>(j);
        return l.substr(i + 1, j - i - 2);
      }
    } else if (const std::size_t j = token_line_name_end(l, i); j != std::string_view::npos) {
      const std::string_view name = l.substr(i, j - i);
      const Variable* var = name == "string" ? nullptr : var_find(cx, name);
      if (var != nullptr && var->type == VarType::String) {
        cx.cursor.column = static_cast<std::int32_t>(j);
        return var->s;
      }
    }
  }
  switch (token_get(cx)) {
    case '(':
      return str_parenthesized(cx, attempt, own);
    case TK_STRING:
      own = token_text(cx);
      return own;
    case TK_NAME:
      break;
    default:
      expr_fault(cx, attempt, "Syntax error");
  }
  if (token_text(cx) == "string") {
    ExprLevel level(cx);
    return str_of_int(cx, attempt, own);
  }
  // A variable named "line" hides the factor.
  if (token_text(cx) == "line" && var_find(cx, "line") == nullptr) return str_line(cx, own);
  // So does a variable named "esc".
  if (token_text(cx) == "esc" && var_find(cx, "esc") == nullptr) {
    ExprLevel level(cx);
    return str_escaped(cx, attempt, own);
  }
  return str_variable(cx, attempt, own);
}

Str str_eval(Context& cx, std::string_view set) { return str_concat(cx, false, set); }

bool str_try(Context& cx, Str& out, std::string_view set) {
  return expr_attempt(cx, out, [&] { return str_concat(cx, true, set); });
}

Value value_eval(Context& cx, std::string_view set) {
  Value r;
  // The string attempt, the last that each way below makes. Both attempts
  // put the cursor back: the message stands before the expression.
  const auto string_or_fail = [&] {
    if (!str_try(cx, r.s, set)) expr_expected(cx, set);
    r.type = VarType::String;
    return std::move(r);
  };
  // The first operand decides most expressions: an integer variable begins
  // an integer expression, a literal or another variable a string one, where
  // the integer attempt would fail at once. Such a name is looked up once
  // and read once; other starts take the general way below.
  std::string_view l;
  const std::size_t i = token_line_start(cx, l);
  if (i != std::string_view::npos) {
    const char c = l[i];
    if ((c == '"' || c == '\'') && token_literal_end(l, i) != std::string_view::npos)
      return string_or_fail();
    const std::size_t j = is_digit(c) ? std::string_view::npos : token_line_name_end(l, i);
    if (j != std::string_view::npos) {
      const std::string_view name = l.substr(i, j - i);
      const Variable* var = name == "int" ? nullptr : var_find(cx, name);
      const auto end = static_cast<std::int32_t>(j);
      if (var != nullptr && var->type == VarType::Integer) {
        if (int_try_after(cx, r.i, set, var->i, end)) {
          r.type = VarType::Integer;
          return r;
        }
        return string_or_fail();
      }
      if (var != nullptr && var->type == VarType::String && name != "string") {
        if (str_try_after(cx, r.s, set, *var, end)) {
          r.type = VarType::String;
          return r;
        }
        expr_expected(cx, set);
      }
    }
  }
  // A string expression usually shows itself at its first token; the
  // integer attempt that would fail there is not made.
  if (!int_fails_at_first(cx) && int_try(cx, r.i, set)) {
    r.type = VarType::Integer;
    return r;
  }
  return string_or_fail();
}

}  // namespace ryn
