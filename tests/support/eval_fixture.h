// For the evaluator's unit tests: a context over a text, on a fresh run state,
// and the message a fatal error printed.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/context.h"
#include "core/diag.h"
#include "core/run_state.h"
#include "expr/var.h"
#include "scanner/token.h"

namespace ryn {

struct EvalText {
  RunState run;
  Context cx{&run};

  /// The lines of `text` (split at '\n'), read from the start; messages are
  /// positioned in the file "t".
  explicit EvalText(std::string_view text) {
    cx.file_name = Str("t");
    std::size_t from = 0;
    for (;;) {
      const std::size_t nl = text.find('\n', from);
      cx.push_line(Str(text.substr(from, nl - from)));
      if (nl == std::string_view::npos) break;
      from = nl + 1;
    }
  }

  void define_int(std::string_view name, std::int32_t v) {
    Variable s;
    s.name = Str(name);
    s.type = VarType::Integer;
    s.i = v;
    var_define(cx, std::move(s));
  }
  void define_str(std::string_view name, std::string_view v) {
    Variable s;
    s.name = Str(name);
    s.type = VarType::String;
    s.s = Str(v);
    var_define(cx, std::move(s));
  }
  /// A file variable reading `content` from a temporary file.
  void define_file(std::string_view name, std::string_view content) {
    Variable s;
    s.name = Str(name);
    s.type = VarType::File;
    s.file = FilePtr(std::tmpfile());
    std::fwrite(content.data(), 1, content.size(), s.file.get());
    std::rewind(s.file.get());
    var_define(cx, std::move(s));
  }

  std::string token() const { return std::string(token_text(cx).data(), token_text(cx).size()); }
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
