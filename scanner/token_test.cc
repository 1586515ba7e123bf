// The scanner on a context made from lines of text.
#include "scanner/token.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driver/diag.h"

namespace ryn {
namespace {

struct Text {
  RunState run;
  ryn_opt opt{&run};
  explicit Text(std::vector<std::string> lines) {
    for (const auto& l : lines) opt.push_line(Str(l));
  }
};

std::string text_of(const ryn_opt& opt) {
  return std::string(token_text(opt).data(), token_text(opt).size());
}

TEST(TokenGetc, LinesEndInNewlineAndTheEndRepeats) {
  Text t({"ab", "c"});
  std::vector<int> got;
  for (int i = 0; i < 7; ++i) got.push_back(token_getc(t.opt));
  EXPECT_EQ(got, (std::vector<int>{'a', 'b', '\n', 'c', '\n', TK_END, TK_END}));
}

TEST(TokenGetc, BytesAreUnsigned) {
  Text t({"\xff\x80"});
  EXPECT_EQ(token_getc(t.opt), 255);
  EXPECT_EQ(token_getc(t.opt), 128);
  EXPECT_EQ(token_getc(t.opt), '\n');
  EXPECT_EQ(token_getc(t.opt), TK_END);
}

TEST(TokenUngetc, StepsBackOverCharactersAndLineEnds) {
  Text t({"ab", "c"});
  EXPECT_EQ(token_getc(t.opt), 'a');
  EXPECT_EQ(token_getc(t.opt), 'b');
  EXPECT_EQ(token_getc(t.opt), '\n');
  EXPECT_EQ(token_getc(t.opt), 'c');
  token_ungetc('c', t.opt);
  token_ungetc('\n', t.opt);
  EXPECT_EQ(t.opt.cl, 0);
  EXPECT_EQ(t.opt.cc, 2);
  EXPECT_EQ(token_getc(t.opt), '\n');
  EXPECT_EQ(token_getc(t.opt), 'c');
}

TEST(TokenUngetcDeath, BeforeTheStartOfTheTextAborts) {
  Text t({"a"});
  EXPECT_DEATH(token_ungetc('a', t.opt), "module token, function token_ungetc");
}

TEST(TokenGet, NamesCharactersAndTheEnd) {
  Text t({"x1.y_2-z 42abc 3.14", ""});
  std::vector<std::pair<int, std::string>> got;
  for (int k; (k = token_get(t.opt)) != TK_END;) got.emplace_back(k, text_of(t.opt));
  EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{
                     {TK_NAME, "x1.y_2"}, {'-', "-"}, {TK_NAME, "z"}, {TK_NAME, "42abc"}, {TK_NAME, "3.14"}}));
  EXPECT_EQ(text_of(t.opt), "3.14");  // the end leaves the text of the token before
}

TEST(TokenGet, ANameEndingItsLineLeavesTheCursorOnTheLineEnd) {
  Text t({"ab", "c"});
  EXPECT_EQ(token_get(t.opt), TK_NAME);
  EXPECT_EQ(t.opt.cl, 0);
  EXPECT_EQ(t.opt.cc, 2);
  EXPECT_EQ(token_getc(t.opt), '\n');
  EXPECT_EQ(token_getc(t.opt), 'c');
}

TEST(TokenGet, ParameterReferences) {
  Text t({"$abc ^x.y $ ^"});
  EXPECT_EQ(token_get(t.opt), TK_PARAM);
  EXPECT_EQ(text_of(t.opt), "$abc");
  EXPECT_EQ(token_get(t.opt), TK_PARAM);
  EXPECT_EQ(text_of(t.opt), "^x.y");
  EXPECT_EQ(token_get(t.opt), TK_PARAM);
  EXPECT_EQ(text_of(t.opt), "$");
  EXPECT_EQ(token_get(t.opt), TK_PARAM);
  EXPECT_EQ(text_of(t.opt), "^");
}

TEST(TokenGet, StringLiteralsAndTheirEscapes) {
  Text t({R"("a\tb\\c\"d" 'say "hi"' "" "x\qy" "two)", R"(lines\)", R"(")"});
  EXPECT_EQ(token_get(t.opt), TK_STRING);
  EXPECT_EQ(text_of(t.opt), "a\tb\\c\"d");
  EXPECT_EQ(token_get(t.opt), TK_STRING);
  EXPECT_EQ(text_of(t.opt), "say \"hi\"");
  EXPECT_EQ(token_get(t.opt), TK_STRING);
  EXPECT_EQ(text_of(t.opt), "");
  EXPECT_EQ(token_get(t.opt), TK_STRING);
  EXPECT_EQ(text_of(t.opt), "xqy");
  EXPECT_EQ(token_get(t.opt), TK_STRING);
  EXPECT_EQ(text_of(t.opt), "two\nlines\n");
}

TEST(TokenGet, ControlCharactersComeBackAsTheirCodes) {
  Text t({"\x01\x02\x03\f\v\r"});
  for (int code = 1; code <= 3; ++code) {
    EXPECT_EQ(token_get(t.opt), code);
    EXPECT_EQ(text_of(t.opt), std::string(1, static_cast<char>(code)));
  }
  EXPECT_EQ(token_get(t.opt), TK_END);
}

TEST(TokenGet, NamesAndLiteralsAreCutAtTheTokenLimit) {
  const std::string exact(kMaxToken, 'n');
  Text t({exact + " " + exact + "n", '"' + exact + "s\" z"});
  testing::internal::CaptureStderr();
  EXPECT_EQ(token_get(t.opt), TK_NAME);
  EXPECT_EQ(text_of(t.opt).size(), kMaxToken);
  EXPECT_EQ(token_get(t.opt), TK_NAME);
  EXPECT_EQ(text_of(t.opt).size(), kMaxToken);
  EXPECT_EQ(t.opt.cc, static_cast<std::int32_t>(2 * kMaxToken + 2));  // behind the whole name
  EXPECT_EQ(token_get(t.opt), TK_STRING);
  EXPECT_EQ(text_of(t.opt), exact);
  EXPECT_EQ(token_get(t.opt), TK_NAME);
  EXPECT_EQ(text_of(t.opt), "z");
  // No prefix: the context has no file name.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning. Name too long\nWarning. String too long\n");
}

TEST(TokenGet, AnUnclosedLiteralWarnsOnceAtTheEnd) {
  Text t({"'abc", "d"});
  t.opt.fname = Str("f");
  testing::internal::CaptureStderr();
  EXPECT_EQ(token_get(t.opt), TK_END);
  EXPECT_EQ(text_of(t.opt), "abc\nd\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "f:3:1. Warning. EOF inside a string\n");
}

TEST(TokenExpect, TheEndPassesAndOtherTokensAreFatal) {
  Text t({"x"});
  t.opt.fname = Str("f");
  EXPECT_EQ(token_expect(TK_NAME, t.opt), TK_NAME);
  EXPECT_EQ(token_expect(TK_NAME, t.opt), TK_END);
  Text u({"a"});
  u.opt.fname = Str("f");
  testing::internal::CaptureStderr();
  EXPECT_THROW(token_expect('(', u.opt), FatalError);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "f:1:2. Error! '(' expected instead of 'a'\n");
}

}  // namespace
}  // namespace ryn
