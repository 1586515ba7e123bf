// For the evaluator's unit tests: a context over a text, on a fresh run state,
// and the message a fatal error printed.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "driver/context.h"
#include "driver/diag.h"
#include "driver/run_state.h"
#include "expr/var.h"
#include "scanner/token.h"

namespace ryn {

struct EvalText {
  RunState run;
  ryn_opt opt{&run};

  /// The lines of `text` (split at '\n'), read from the start; messages are
  /// positioned in the file "t".
  explicit EvalText(std::string_view text) {
    opt.fname = Str("t");
    std::size_t from = 0;
    for (;;) {
      const std::size_t nl = text.find('\n', from);
      opt.push_line(Str(text.substr(from, nl - from)));
      if (nl == std::string_view::npos) break;
      from = nl + 1;
    }
  }

  void define_int(std::string_view name, std::int32_t v) {
    ryn_sym s;
    s.name = Str(name);
    s.type = SYM_INTEGER;
    s.val.i = v;
    var_define(opt, std::move(s));
  }
  void define_str(std::string_view name, std::string_view v) {
    ryn_sym s;
    s.name = Str(name);
    s.type = SYM_STRING;
    s.val.s = Str(v);
    var_define(opt, std::move(s));
  }
  /// A file variable reading `content` from a temporary file.
  void define_file(std::string_view name, std::string_view content) {
    ryn_sym s;
    s.name = Str(name);
    s.type = SYM_FILE;
    s.val.f = FilePtr(std::tmpfile());
    std::fwrite(content.data(), 1, content.size(), s.val.f.get());
    std::rewind(s.val.f.get());
    var_define(opt, std::move(s));
  }

  std::string token() const { return std::string(token_text(opt).data(), token_text(opt).size()); }
};

/// Runs `f`, which must end in a fatal error, and returns what it printed.
inline std::string fatal_message(const std::function<void()>& f) {
  testing::internal::CaptureStderr();
  bool fatal = false;
  try {
    f();
  } catch (const FatalError&) {
    fatal = true;
  }
  std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fatal) << "no fatal error; printed: " << printed;
  return printed;
}

inline std::string str_of(const Str& s) { return std::string(s.data(), s.size()); }

}  // namespace ryn
