// Message formatting and printing, the two non-local exits (fatal error,
// failed attempt) and the assertion report.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/memory.h"

namespace ryn {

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

/// Formats a message onto the end of `out`: %s, %i, %d, %u, %li and %c take
/// the arguments in order, %% writes a percent sign. Strings may hold any
/// byte, NUL included; a control byte (0-31, 127) in a string argument is
/// written as \x and two lower-case hex digits, so that no name can drive a
/// terminal.
void message_append(std::string& out, std::string_view fmt, std::initializer_list<FmtArg> args);

/// The same into a string of its own.
std::string message_format(std::string_view fmt, std::initializer_list<FmtArg> args);

/// Writes message lines to standard error as they stand, or appends them to
/// the buffer that a MessageCapture of this thread holds.
void message_replay(std::string_view lines);

/// How many bytes the capture of this thread holds, or kNotCaptured.
inline constexpr std::size_t kNotCaptured = static_cast<std::size_t>(-1);
std::size_t message_captured();

/// While it lives, the messages of its thread go to `buffer` instead of
/// standard error, to be printed later in their turn (a document run beside
/// others). Captures nest: the one before is back when it goes.
class MessageCapture {
 public:
  explicit MessageCapture(std::string* buffer);
  ~MessageCapture();
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;

 private:
  std::string* before_;
};

/// Prints "Error! " and the message without a position, then ends the run.
[[noreturn]] void fatal_unpositioned(std::string_view text);

/// What an assertion flushes before the process aborts (the run's outputs).
class AbortFlush {
 public:
  virtual void flush_for_abort() noexcept = 0;

 protected:
  ~AbortFlush() = default;
};

/// Reports a failed internal invariant (condition, module, function, line),
/// flushes `flush` when given, and aborts.
[[noreturn]] void assert_fail(AbortFlush* flush, const char* cond, const char* module,
                              const char* function, int line) noexcept;

}  // namespace ryn

/// Checks an internal invariant; `run` is what to flush before the abort (the
/// run state), or nullptr where none is at hand.
#define RYN_ASSERT(run, cond, module)                                                    \
  do {                                                                                   \
    if (!(cond)) ::ryn::assert_fail((run), #cond, (module), __func__, __LINE__);         \
  } while (0)
