// What integer and string evaluation share: strict evaluation and attempts,
// the faults that end one or the other, and the bound on nesting.
#pragma once

#include <cstdint>
#include <string_view>

#include "driver/context.h"
#include "driver/diag.h"
#include "driver/run_state.h"
#include "scanner/token.h"

namespace ryn {

/// Parentheses, unary minus, '#', "int" and "string" nest no deeper.
inline constexpr std::int32_t kMaxExprDepth = 1000;

/// A fault of evaluation: in strict evaluation (`attempt` false) the fatal
/// error with its message; inside an attempt a silent AttemptFailed, caught
/// by the attempt that started it.
template <class... Args>
[[noreturn, gnu::noinline]] void expr_fault(const ryn_opt& opt, bool attempt, std::string_view fmt,
                             const Args&... args) {
  if (attempt) throw AttemptFailed{};
  ryn_error(&opt, fmt, args...);
}

/// The fatal "Expression nested too deeply: maximum is %i".
[[noreturn]] void expr_too_deep(const ryn_opt& opt);

/// Counts one level of nesting for as long as it lives; entering level 1001 is
/// the fatal "Expression nested too deeply", inside an attempt as well.
class ExprLevel {
 public:
  explicit ExprLevel(const ryn_opt& opt) : run_(*opt.run) {
    if (run_.expr_depth >= kMaxExprDepth) expr_too_deep(opt);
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
bool expr_attempt(ryn_opt& opt, T& out, Evaluate evaluate) {
  const std::int32_t cl = opt.cl, cc = opt.cc;
  try {
    out = evaluate();
  } catch (const AttemptFailed&) {
    opt.cl = cl;
    opt.cc = cc;
    return false;
  }
  return true;
}

/// Whether the first byte of the token text is one of `set`. Only that byte
/// decides, whatever the kind of token; an empty token text is none of them.
inline bool token_first_in(const ryn_opt& opt, std::string_view set) {
  const Str& t = token_text(opt);
  return !t.empty() && t[0] != '\0' && set.find(t[0]) != std::string_view::npos;
}

/// The first byte of the token text, or 0 when it is empty.
inline char token_first(const ryn_opt& opt) {
  const Str& t = token_text(opt);
  return t.empty() ? '\0' : t[0];
}

/// Makes everything written to the output so far visible to other streams;
/// called before anything opens, reads, writes or closes a file.
void expr_flush_output(const ryn_opt& opt);

}  // namespace ryn
