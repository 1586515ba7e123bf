// Integer expressions, evaluated while they are read: sums of products of
// factors, 32-bit values that wrap around, and substring ranges.
#pragma once

#include <cstdint>
#include <string_view>

#include "driver/context.h"

namespace ryn {

/// The value of the integer expression at the cursor, up to and including a
/// token whose first byte is one of `set` (left in the token text); strict.
std::int32_t int_eval(ryn_opt& opt, std::string_view set);
/// As int_eval, as an attempt: true with the value in `out`; false after a
/// fault, with the cursor put back and `out` untouched.
bool int_try(ryn_opt& opt, std::int32_t& out, std::string_view set);

/// A sum: terms joined by '+' and '-', grouped from the right, ended by `set`.
std::int32_t int_expr(ryn_opt& opt, bool attempt, std::string_view set);
/// A product: factors joined by '*', '/' and '%', grouped from the right; the
/// token after it is read and left in the token text.
std::int32_t int_term(ryn_opt& opt, bool attempt);
/// One factor: signs, a parenthesized sum, '#' or "int" of a string factor, a
/// number or an integer variable.
std::int32_t int_factor(ryn_opt& opt, bool attempt);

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
bool range_try(ryn_opt& opt, Range& out);
/// Strict: a position out of order is "String index out of range: %i".
Range range_eval(ryn_opt& opt);

}  // namespace ryn
