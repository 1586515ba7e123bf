// String expressions, evaluated while they are read: literals, variables,
// conversions, substrings and concatenations; and value_eval, which reads an
// expression of either kind.
#pragma once

#include <string_view>

#include "driver/context.h"
#include "driver/memory.h"
#include "expr/var.h"

namespace ryn {

/// The string of the expression at the cursor, up to and including a token
/// whose first byte is one of `set` (left in the token text); strict.
Str str_eval(ryn_opt& opt, std::string_view set);
/// As str_eval, as an attempt: true with the string in `out`; false after a
/// fault, with the cursor put back and `out` untouched.
bool str_try(ryn_opt& opt, Str& out, std::string_view set);

/// Substrings joined by '+', ended by `set`.
Str str_concat(ryn_opt& opt, bool attempt, std::string_view set);
/// A string factor, or the part of it that a following [range] selects; the
/// token after it is read and left in the token text.
Str str_substr(ryn_opt& opt, bool attempt);
/// One string factor: a parenthesized expression, a literal, "string" of an
/// integer factor, or a variable (a file variable gives its next line).
Str str_sfactor(ryn_opt& opt, bool attempt);

/// An integer expression if the text up to a terminator of `set` is one,
/// else a string expression; neither is the fatal "Expression expected".
/// The result has no name and the type SYM_INTEGER or SYM_STRING.
ryn_sym value_eval(ryn_opt& opt, std::string_view set);

/// The next line of the file of a file variable, with its line feed, at most
/// 65534 bytes; empty at the end of the file.
Str str_read_line(const ryn_opt& opt, ryn_sym& file);

}  // namespace ryn
