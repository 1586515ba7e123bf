// Integer expressions, evaluated while they are read: sums of products of
// factors, 32-bit values that wrap around, and substring ranges.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/context.h"

namespace ryn {

/// The value of the integer expression at the cursor, up to and including a
/// token whose first byte is one of `set` (left in the token text); strict.
std::int32_t int_eval(Context& cx, std::string_view set);
/// As int_eval, as an attempt: true with the value in `out`; false after a
/// fault, with the cursor put back and `out` untouched.
bool int_try(Context& cx, std::int32_t& out, std::string_view set);

/// As int_try, for an expression whose first factor, of value `first`, is on
/// the cursor's line and ends before column `end`: the attempt goes on from
/// there; after a fault the cursor is put back where it stands now.
bool int_try_after(Context& cx, std::int32_t& out, std::string_view set, std::int32_t first,
                   std::int32_t end);

/// Whether an integer attempt from the cursor fails at its first token (a
/// string literal, or a name that is no integer variable, "int", "defined",
/// "eof" or number).
/// When it does, that token has been read as the attempt reads it (its
/// warnings printed, its text in the token text) and the cursor put back, so
/// that the caller may go on as after the failed attempt without making it.
/// Any other start gives false with nothing read.
bool int_fails_at_first(Context& cx);

/// One factor: signs, a parenthesized sum, '#' or "int" of a string factor,
/// "defined" and a name (1 when a variable has that name, else 0), "eof" and
/// a file variable (1 when nothing is left to read from it, else 0), a number
/// or an integer variable. The token text is not looked at before the next
/// token is read: a number or a variable may be taken without a token read.
std::int32_t int_factor(Context& cx, bool attempt);

/// The number a text begins with (blanks, an optional sign, decimal digits),
/// clamped to 32 bits; `found` tells whether any digit was there.
std::int32_t int_convert(std::string_view text, bool& found);

/// A range read just after '[': [i], [i:j] or [:j], with 1 <= i <= j, up to and
/// including the ']'.
struct Range {
  std::int32_t first = 0;
  std::int32_t last = 0;
};
/// As an attempt: true with the range; false with the cursor just behind '['.
bool range_try(Context& cx, Range& out);
/// Strict: a position out of order is "String index out of range: %i".
Range range_eval(Context& cx);

}  // namespace ryn
