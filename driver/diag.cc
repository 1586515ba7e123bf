// Message formatting and printing, and the assertion report.
#include "driver/diag.h"

#include <cstdio>
#include <cstdlib>

#include "driver/context.h"
#include "driver/run_state.h"

namespace ryn {

// Each message is built as one line, written to stderr and, while the run has a message_record,
// appended there too; ryn_message_replay only writes, so replayed lines are not recorded again.
// The assertion report skips this path and aborts.
void FmtArg::append_to(std::string& out, char conv) const {
  if (is_text_) {
    out.append(text_);
    return;
  }
  if (conv == 'c') {
    out.push_back(static_cast<char>(is_signed_ ? s_ : static_cast<std::int64_t>(u_)));
    return;
  }
  // The argument's own type decides the sign, not the conversion: an int -1 under %u still prints
  // -1.
  if (is_signed_)
    out.append(std::to_string(s_));
  else
    out.append(std::to_string(u_));
}

std::string ryn_format(std::string_view fmt, std::initializer_list<FmtArg> args) {
  std::string out;
  const FmtArg* next = args.begin();
  for (std::size_t i = 0; i < fmt.size(); ++i) {
    char c = fmt[i];
    if (c != '%' || i + 1 == fmt.size()) {
      out.push_back(c);
      continue;
    }
    char conv = fmt[++i];
    // The l is skipped, so %li formats like %i.
    if (conv == 'l' && i + 1 < fmt.size()) conv = fmt[++i];
    if (conv == '%') {
      out.push_back('%');
    } else if (next != args.end()) {
      // Once the arguments are used up, a conversion writes nothing.
      next->append_to(out, conv == 'c' ? 'c' : conv);
      ++next;
    }
  }
  return out;
}

void ryn_message(const ryn_opt* opt, std::string_view label, std::string_view text) {
  std::string line;
  if (opt != nullptr && opt->fname) {
    // cl and cc count from 0, so a cursor at 0, 0 prints as 1:1.
    line = ryn_format("%s:%i:%i. ", {*opt->fname, opt->cl + 1, opt->cc + 1});
  }
  line.append(label);
  line.append(text);
  line.push_back('\n');
  ryn_message_replay(line);
  if (opt != nullptr && opt->run != nullptr && opt->run->message_record != nullptr)
    opt->run->message_record->append(line);
}

void ryn_message_replay(std::string_view lines) {
  std::fwrite(lines.data(), 1, lines.size(), stderr);
}

bool ryn_is_verbose(const ryn_opt* opt) { return opt != nullptr && opt->verbose; }

void ryn_assert_fail(RunState* run, const char* cond, const char* module, const char* function,
                     int line) noexcept {
  // abort runs no destructors, so output still buffered has to be flushed first or it is lost.
  if (run != nullptr) run->flush_for_abort();
  std::fprintf(stderr, "Assertion failed: %s, module %s, function %s, line %i\n", cond, module,
               function, line);
  std::fflush(stderr);
  std::abort();
}

}  // namespace ryn
