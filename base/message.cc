// Message formatting and printing, and the assertion report.
#include "base/message.h"

#include <cstdio>
#include <cstdlib>

namespace ryn {

namespace {

// Where the messages of this thread go, when not to standard error. Per
// thread, because a message has no other way to its document's buffer from
// where it is made: the allocation error knows no context.
thread_local std::string* t_capture = nullptr;

// A text as a message shows it: a control byte (0-31, 127) in a name that a
// document chose would reach the terminal and could drive it, so it is
// written as \x and two lower-case hex digits. Bytes 128-255 stay as they
// are: names may be UTF-8.
void append_shown(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 32 && c != 127) continue;
    out.append(text, from, i - from);
    out += "\\x";
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 15]);
    from = i + 1;
  }
  out.append(text, from, text.size() - from);
}

}  // namespace

void FmtArg::append_to(std::string& out, char conv) const {
  if (is_text_) {
    append_shown(out, text_);
    return;
  }
  if (conv == 'c') {
    const char c = static_cast<char>(is_signed_ ? s_ : static_cast<std::int64_t>(u_));
    append_shown(out, std::string_view(&c, 1));
    return;
  }
  if (is_signed_)
    out.append(std::to_string(s_));
  else
    out.append(std::to_string(u_));
}

void message_append(std::string& out, std::string_view fmt, std::initializer_list<FmtArg> args) {
  const FmtArg* next = args.begin();
  for (std::size_t i = 0; i < fmt.size(); ++i) {
    char c = fmt[i];
    if (c != '%' || i + 1 == fmt.size()) {
      out.push_back(c);
      continue;
    }
    char conv = fmt[++i];
    if (conv == 'l' && i + 1 < fmt.size()) conv = fmt[++i];
    if (conv == '%') {
      out.push_back('%');
    } else if (next != args.end()) {
      next->append_to(out, conv);
      ++next;
    }
  }
}

std::string message_format(std::string_view fmt, std::initializer_list<FmtArg> args) {
  std::string out;
  message_append(out, fmt, args);
  return out;
}

void message_replay(std::string_view lines) {
  if (t_capture != nullptr)
    t_capture->append(lines);
  else
    std::fwrite(lines.data(), 1, lines.size(), stderr);
}

std::size_t message_captured() { return t_capture != nullptr ? t_capture->size() : kNotCaptured; }

MessageCapture::MessageCapture(std::string* buffer) : before_(t_capture) { t_capture = buffer; }

MessageCapture::~MessageCapture() { t_capture = before_; }

void fatal_unpositioned(std::string_view text) {
  std::string line = "Error! ";
  line.append(text);
  line.push_back('\n');
  message_replay(line);
  throw FatalError{};
}

void assert_fail(AbortFlush* flush, const char* cond, const char* module, const char* function,
                 int line) noexcept {
  if (flush != nullptr) flush->flush_for_abort();
  std::fprintf(stderr, "Assertion failed: %s, module %s, function %s, line %i\n", cond, module,
               function, line);
  std::fflush(stderr);
  std::abort();
}

}  // namespace ryn
