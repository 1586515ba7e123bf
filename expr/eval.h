// What integer and string evaluation share: strict evaluation and attempts,
// the faults that end one or the other, and the bound on nesting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/diag.h"
#include "core/run_state.h"
#include "scanner/token.h"

namespace ryn {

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

/// Under -w, keeps the fault `text` at the cursor, which ends an attempt
/// without a message, for the note of expr_expected.
void expr_hide_fault(const Context& cx, std::string text);

/// A fault of a value (an index out of range, a division by zero): as
/// expr_fault, and an attempt it ends keeps it under -w (expr_hide_fault).
template <class... Args>
[[noreturn, gnu::noinline]] void expr_value_fault(const Context& cx, bool attempt,
                                                  std::string_view fmt, const Args&... args) {
  if (!attempt) fatal(&cx, fmt, args...);
  if (cx.run->notes.on) expr_hide_fault(cx, message_format(fmt, {FmtArg(args)...}));
  throw AttemptFailed{};
}

/// The fatal "Expression expected" for the expression at the cursor, which
/// runs up to a byte of `set` outside quotes; under -w noted with the first
/// name in it that names no variable (and the defined one nearest to it), or
/// else the first operand whose type is not that of the first operand, or
/// else the fault of a value that an attempt over it hid.
[[noreturn]] void expr_expected(const Context& cx, std::string_view set);

/// Under -w, the first name in the text from `from` up to `to` or to a byte
/// of `set` outside quotes and brackets, whichever comes first, that names
/// a variable whose value was read from a file; its name goes to `name`.
/// Null for none.
const NotePlace* expr_data_named(const Context& cx, Cursor from, Cursor to, std::string_view set,
                                 std::string& name);

/// Under -w, where the value of the expression read from `from` up to the
/// cursor came from: the line read from a file while it was read, or else
/// that of the first variable it names whose value was read from a file.
/// Null for none.
const NotePlace* expr_data_origin(const Context& cx, Cursor from);

/// The fatal "Expression nested too deeply: maximum is %i".
[[noreturn, gnu::noinline]] void expr_too_deep(const Context& cx);

/// Counts one level of nesting for as long as it lives, `ExprLevel level(cx)`;
/// entering level 1001 is the fatal "Expression nested too deeply", inside an
/// attempt as well.
using ExprLevel = DepthGuard<&RunState::expr_depth, kMaxExprDepth, expr_too_deep>;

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
