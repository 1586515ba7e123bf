// Diagnostics: the one-line messages on standard error, the two non-local
// exits (fatal error, failed attempt) and the assertion report.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "driver/memory.h"

namespace ryn {

struct ryn_opt;
struct RunState;

/// Thrown once a fatal error has been printed; the run ends with status 1
/// after every stream has been closed by its owner.
struct FatalError {};

/// Thrown by a fault inside an attempt; caught by the attempt that started it.
struct AttemptFailed {};

/// One argument of a message format: an integer, a character or a string.
class FmtArg {
 public:
  template <std::integral T>
  FmtArg(T v) : is_signed_(std::is_signed_v<T>) {  // NOLINT: implicit on purpose
    if constexpr (std::is_signed_v<T>)
      s_ = static_cast<std::int64_t>(v);
    else
      u_ = static_cast<std::uint64_t>(v);
  }
  FmtArg(std::string_view s) : text_(s), is_text_(true) {}  // NOLINT
  FmtArg(const char* s) : text_(s), is_text_(true) {}        // NOLINT
  FmtArg(const Str& s) : text_(s.data(), s.size()), is_text_(true) {}  // NOLINT
  FmtArg(const std::string& s) : text_(s), is_text_(true) {}           // NOLINT

  /// Appends the argument as the conversion `conv` ('s', 'i', 'u', 'c') writes it.
  void append_to(std::string& out, char conv) const;

 private:
  std::int64_t s_ = 0;
  std::uint64_t u_ = 0;
  std::string_view text_;
  bool is_signed_ = false;
  bool is_text_ = false;
};

/// Formats a message: %s, %i, %d, %u, %li and %c take the arguments in order,
/// %% writes a percent sign. Strings may hold any byte, NUL included.
std::string ryn_format(std::string_view fmt, std::initializer_list<FmtArg> args);

/// Prints one message line: the position prefix when `opt` has a file name,
/// then `label`, then `text`, then a newline.
/// While the run state's `message_record` is set, the line is also appended to it.
void ryn_message(const ryn_opt* opt, std::string_view label, std::string_view text);
/// Prints message lines recorded before, as they stand.
void ryn_message_replay(std::string_view lines);

/// Fatal error: prints "Error! " and the message, then ends the run (status 1).
template <class... Args>
[[noreturn]] void ryn_error(const ryn_opt* opt, std::string_view fmt, const Args&... args) {
  ryn_message(opt, "Error! ", ryn_format(fmt, {FmtArg(args)...}));
  throw FatalError{};
}

template <class... Args>
void ryn_error_if(const ryn_opt* opt, bool cond, std::string_view fmt, const Args&... args) {
  if (cond) ryn_error(opt, fmt, args...);
}

/// Warning: prints "Warning. " and the message; processing goes on.
template <class... Args>
void ryn_warning(const ryn_opt* opt, std::string_view fmt, const Args&... args) {
  ryn_message(opt, "Warning. ", ryn_format(fmt, {FmtArg(args)...}));
}

template <class... Args>
void ryn_warning_if(const ryn_opt* opt, bool cond, std::string_view fmt, const Args&... args) {
  if (cond) ryn_warning(opt, fmt, args...);
}

/// Progress message, printed only when `opt` is given and verbose is on.
bool ryn_is_verbose(const ryn_opt* opt);

template <class... Args>
void ryn_info(const ryn_opt* opt, std::string_view fmt, const Args&... args) {
  if (ryn_is_verbose(opt)) ryn_message(opt, "", ryn_format(fmt, {FmtArg(args)...}));
}

/// Reports a failed internal invariant (condition, module, function, line),
/// flushes what the run has buffered and aborts.
[[noreturn]] void ryn_assert_fail(RunState* run, const char* cond, const char* module,
                                  const char* function, int line) noexcept;

}  // namespace ryn

/// Checks an internal invariant; `run` is the run state to flush before the
/// abort, or nullptr where none is at hand.
#define RYN_ASSERT(run, cond, module)                                      \
  do {                                                                     \
    if (!(cond)) ::ryn::ryn_assert_fail((run), #cond, (module), __func__, __LINE__); \
  } while (0)
