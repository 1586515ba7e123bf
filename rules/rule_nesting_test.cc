// The nesting bound of rule calls, with a chain of distinct text rules each
// calling the next: too many rules for a case file, one loop here.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "base/output.h"
#include "core/diag.h"
#include "core/run_state.h"
#include "markup/process.h"

namespace ryn {
namespace {

// GCC 12 at -O3 takes the `"c" + ...` and `"<" + ...` joins below for copies
// that "may overlap" by sizes near 2^63 bytes, a false positive of -Wrestrict;
// silenced for this class only.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

// A document of one line processed into a file of its own, with the rules
// c0 ... c<n-1>, where rule ci calls c<i+1> and the last one writes "end".
class Chain {
 public:
  explicit Chain(int n) : path_(std::filesystem::temp_directory_path() /
                                ("ryn_chain_" + std::to_string(::getpid()) + ".html")) {
    for (int i = 0; i < n; ++i) {
      Rule r;
      r.name = name(i);
      r.body = i + 1 < n ? "<" + name(i + 1) + ">" : Str("end");
      run_.rules.insert(std::move(r));
    }
    cx_.file_name = Str("doc");
    cx_.push_line(Str("<c0>"));
  }
  ~Chain() { std::filesystem::remove(path_); }

  // Runs the pass; returns what reached the file, and whether the run ended
  // with a fatal error.
  std::string process(bool& fatal) {
    fatal = false;
    {
      Output out(FilePtr(std::fopen(path_.c_str(), "w")));
      cx_.out = &out;
      try {
        markup_process(cx_);
      } catch (const FatalError&) {
        fatal = true;
      }
      EXPECT_TRUE(out.close());
      cx_.out = nullptr;
    }
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::int32_t nesting() const { return run_.nesting; }

 private:
  static Str name(int i) { return "c" + Str(std::to_string(i).c_str()); }

  std::filesystem::path path_;
  RunState run_;
  Context cx_{&run_};
};

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

TEST(RuleNesting, AChainOfTheMaximumDepthRuns) {
  Chain chain(kMaxNesting);
  bool fatal;
  testing::internal::CaptureStderr();
  const std::string out = chain.process(fatal);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(fatal);
  // Every level ends its expansion line after the nested call returns.
  EXPECT_EQ(out, "end\n" + std::string(kMaxNesting, '\n'));
  EXPECT_EQ(chain.nesting(), 0);
}

TEST(RuleNesting, OneRuleMoreIsFatalAtTheDeepestCall) {
  Chain chain(kMaxNesting + 1);
  bool fatal;
  testing::internal::CaptureStderr();
  const std::string out = chain.process(fatal);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "doc:1:7. Error! Rule <c1000> nested too deeply: maximum is 1000\n");
  EXPECT_TRUE(fatal);
  EXPECT_EQ(out, "");
  // The levels are given back as the error leaves them.
  EXPECT_EQ(chain.nesting(), 0);
}

}  // namespace
}  // namespace ryn
