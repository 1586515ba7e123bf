// String expressions, evaluated while they are read: literals, variables,
// conversions, substrings and concatenations; and value_eval, which reads an
// expression of either kind.
#pragma once

#include <string_view>

#include "base/memory.h"
#include "core/context.h"
#include "core/variable.h"

namespace ryn {

/// The string of the expression at the cursor, up to and including a token
/// whose first byte is one of `set` (left in the token text); strict.
Str str_eval(Context& cx, std::string_view set);
/// As str_eval, as an attempt: true with the string in `out`; false after a
/// fault, with the cursor put back and `out` untouched.
bool str_try(Context& cx, Str& out, std::string_view set);

/// One string factor: a parenthesized expression, a literal, "string" of an
/// integer factor, "line" and a file variable (its next line without the
/// line end), or a variable (a file variable gives its next line). The
/// value is a view of a variable's value, of the line, or of `own` where it
/// had to be built; it stays valid while the evaluation goes on. The token
/// text is not looked at before the next token is read.
std::string_view str_sfactor_view(Context& cx, bool attempt, Str& own);

/// An integer expression if the text up to a terminator of `set` is one,
/// else a string expression; neither is the fatal "Expression expected".
/// The result has no name and the type VarType::Integer or VarType::String.
Value value_eval(Context& cx, std::string_view set);

/// Whether nothing is left to read from the file of a file variable; the
/// file is looked at without a byte consumed.
bool str_file_at_end(const Context& cx, Variable& file);
/// The file variable named by the token that follows "line" or "eof". Not a
/// name, no variable or no file is fatal, inside an attempt as well: no
/// reading of the expression could begin with the keyword otherwise.
Variable& str_file_operand(Context& cx);

}  // namespace ryn
