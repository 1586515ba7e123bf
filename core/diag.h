// Positioned messages: each line on standard error is prefixed with the file,
// line and column of the context it is about.
#pragma once

#include <string_view>

#include "base/message.h"

namespace ryn {

struct Context;

/// Prints one message line: the position prefix when `cx` has a file name,
/// then `label`, then `text`, then a newline. While the run state's
/// `message_record` is set, the line is also appended to it.
void message_print(const Context* cx, std::string_view label, std::string_view text);

/// Fatal error: prints "Error! " and the message, then ends the run (status 1).
template <class... Args>
[[noreturn]] void fatal(const Context* cx, std::string_view fmt, const Args&... args) {
  message_print(cx, "Error! ", message_format(fmt, {FmtArg(args)...}));
  throw FatalError{};
}

template <class... Args>
void fatal_if(const Context* cx, bool cond, std::string_view fmt, const Args&... args) {
  if (cond) fatal(cx, fmt, args...);
}

/// Warning: prints "Warning. " and the message; processing goes on.
template <class... Args>
void warn(const Context* cx, std::string_view fmt, const Args&... args) {
  message_print(cx, "Warning. ", message_format(fmt, {FmtArg(args)...}));
}

/// The fatal "Allocation error [%i bytes]", positioned at `cx` when given.
[[noreturn]] void fatal_alloc(const Context* cx, std::size_t size);

/// Whether progress messages are printed for `cx` (given, and verbose on).
bool is_verbose(const Context* cx);

/// Progress message, printed only when `cx` is given and verbose is on.
template <class... Args>
void info(const Context* cx, std::string_view fmt, const Args&... args) {
  if (is_verbose(cx)) message_print(cx, "", message_format(fmt, {FmtArg(args)...}));
}

}  // namespace ryn
