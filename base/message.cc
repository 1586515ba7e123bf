// Message formatting and printing, and the assertion report.
#include "base/message.h"

#include <cstdio>
#include <cstdlib>

namespace ryn {

void FmtArg::append_to(std::string& out, char conv) const {
  if (is_text_) {
    out.append(text_);
    return;
  }
  if (conv == 'c') {
    out.push_back(static_cast<char>(is_signed_ ? s_ : static_cast<std::int64_t>(u_)));
    return;
  }
  if (is_signed_)
    out.append(std::to_string(s_));
  else
    out.append(std::to_string(u_));
}

std::string message_format(std::string_view fmt, std::initializer_list<FmtArg> args) {
  std::string out;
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
      next->append_to(out, conv == 'c' ? 'c' : conv);
      ++next;
    }
  }
  return out;
}

void message_replay(std::string_view lines) {
  std::fwrite(lines.data(), 1, lines.size(), stderr);
}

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
