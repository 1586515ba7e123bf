// The scanner on a context made from lines of text.
#include "scanner/token.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/diag.h"

namespace ryn {
namespace {

// Declaration order matters: `run` must exist before `cx` takes its address, and it outlives `cx`
// on destruction. The token text lives in `run`, so two Texts never share it.
struct Text {
  RunState run;
  Context cx{&run};
  explicit Text(std::vector<std::string> lines) {
    for (const auto& l : lines) cx.push_line(Str(l));
  }
};

// Returns a copy, because the next token_get overwrites the run's token text.
std::string text_of(const Context& cx) {
  return std::string(token_text(cx).data(), token_text(cx).size());
}

// Five calls use up the text; the last two both give TK_END, since token_getc returns before
// moving the cursor once it is past the last line.
TEST(TokenGetc, LinesEndInNewlineAndTheEndRepeats) {
  Text t({"ab", "c"});
  std::vector<int> got;
  for (int i = 0; i < 7; ++i) got.push_back(token_getc(t.cx));
  EXPECT_EQ(got, (std::vector<int>{'a', 'b', '\n', 'c', '\n', TK_END, TK_END}));
}

// Read as a signed char, 0xff would be -1 and look like TK_END.
TEST(TokenGetc, BytesAreUnsigned) {
  Text t({"\xff\x80"});
  EXPECT_EQ(token_getc(t.cx), 255);
  EXPECT_EQ(token_getc(t.cx), 128);
  EXPECT_EQ(token_getc(t.cx), '\n');
  EXPECT_EQ(token_getc(t.cx), TK_END);
}

// There is no number kind: digits and '.' are name characters, so 42abc and 3.14 are names. The
// empty last line counts as white space.
TEST(TokenGet, NamesCharactersAndTheEnd) {
  Text t({"x1.y_2-z 42abc 3.14", ""});
  std::vector<std::pair<int, std::string>> got;
  for (int k; (k = token_get(t.cx)) != TK_END;) got.emplace_back(k, text_of(t.cx));
  EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{
                     {TK_NAME, "x1.y_2"}, {'-', "-"}, {TK_NAME, "z"}, {TK_NAME, "42abc"}, {TK_NAME, "3.14"}}));
  EXPECT_EQ(text_of(t.cx), "3.14");  // the end leaves the text of the token before
}

TEST(TokenGet, ANameEndingItsLineLeavesTheCursorOnTheLineEnd) {
  Text t({"ab", "c"});
  EXPECT_EQ(token_get(t.cx), TK_NAME);
  EXPECT_EQ(t.cx.cursor.line, 0);
  EXPECT_EQ(t.cx.cursor.column, 2);
  EXPECT_EQ(token_getc(t.cx), '\n');
  EXPECT_EQ(token_getc(t.cx), 'c');
}

// A sigil with no name character behind it is still a TK_PARAM, with a text of one byte.
TEST(TokenGet, ParameterReferences) {
  Text t({"$abc ^x.y $ ^"});
  EXPECT_EQ(token_get(t.cx), TK_PARAM);
  EXPECT_EQ(text_of(t.cx), "$abc");
  EXPECT_EQ(token_get(t.cx), TK_PARAM);
  EXPECT_EQ(text_of(t.cx), "^x.y");
  EXPECT_EQ(token_get(t.cx), TK_PARAM);
  EXPECT_EQ(text_of(t.cx), "$");
  EXPECT_EQ(token_get(t.cx), TK_PARAM);
  EXPECT_EQ(text_of(t.cx), "^");
}

TEST(TokenGet, StringLiteralsAndTheirEscapes) {
  // An unknown escape keeps its byte and drops the backslash. The last literal spans three lines:
  // a backslash at a line end escapes the line feed, which is kept, so "lines" is followed by one
  // '\n'.
  Text t({R"("a\tb\\c\"d" 'say "hi"' "" "x\qy" "two)", R"(lines\)", R"(")"});
  EXPECT_EQ(token_get(t.cx), TK_STRING);
  EXPECT_EQ(text_of(t.cx), "a\tb\\c\"d");
  EXPECT_EQ(token_get(t.cx), TK_STRING);
  EXPECT_EQ(text_of(t.cx), "say \"hi\"");
  EXPECT_EQ(token_get(t.cx), TK_STRING);
  EXPECT_EQ(text_of(t.cx), "");
  EXPECT_EQ(token_get(t.cx), TK_STRING);
  EXPECT_EQ(text_of(t.cx), "xqy");
  EXPECT_EQ(token_get(t.cx), TK_STRING);
  EXPECT_EQ(text_of(t.cx), "two\nlines\n");
}

// Codes 1 to 3 equal TK_NAME, TK_STRING and TK_PARAM, so only the token text tells these bytes
// from real names, literals and parameters. The form feed, vertical tab and carriage return are
// skipped as white space.
TEST(TokenGet, ControlCharactersComeBackAsTheirCodes) {
  Text t({"\x01\x02\x03\f\v\r"});
  for (int code = 1; code <= 3; ++code) {
    EXPECT_EQ(token_get(t.cx), code);
    EXPECT_EQ(text_of(t.cx), std::string(1, static_cast<char>(code)));
  }
  EXPECT_EQ(token_get(t.cx), TK_END);
}

TEST(TokenGet, NamesAndLiteralsAreCutAtTheTokenLimit) {
  const std::string exact(kMaxToken, 'n');
  // A name of exactly 65535 bytes passes without a warning; one byte more is cut, yet the cursor
  // passes all of it: 65535 + 1 + 65536 = 131072. The cut literal is likewise read to its closing
  // quote, so z comes next.
  Text t({exact + " " + exact + "n", '"' + exact + "s\" z"});
  testing::internal::CaptureStderr();
  EXPECT_EQ(token_get(t.cx), TK_NAME);
  EXPECT_EQ(text_of(t.cx).size(), kMaxToken);
  EXPECT_EQ(token_get(t.cx), TK_NAME);
  EXPECT_EQ(text_of(t.cx).size(), kMaxToken);
  EXPECT_EQ(t.cx.cursor.column, static_cast<std::int32_t>(2 * kMaxToken + 2));  // behind the whole name
  EXPECT_EQ(token_get(t.cx), TK_STRING);
  EXPECT_EQ(text_of(t.cx), exact);
  EXPECT_EQ(token_get(t.cx), TK_NAME);
  EXPECT_EQ(text_of(t.cx), "z");
  // No prefix: the context has no file name.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning. Name too long\nWarning. String too long\n");
}

TEST(TokenGet, AnUnclosedLiteralWarnsOnceAtTheEnd) {
  Text t({"'abc", "d"});
  t.cx.file_name = Str("f");
  testing::internal::CaptureStderr();
  EXPECT_EQ(token_get(t.cx), TK_END);
  EXPECT_EQ(text_of(t.cx), "abc\nd\n");
  // The position is the end of the text, line index 2 and column 0 counted from one, not the
  // opening quote.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "f:3:1. Warning. EOF inside a string\n");
}

TEST(TokenExpect, TheEndPassesAndOtherTokensAreFatal) {
  Text t({"x"});
  t.cx.file_name = Str("f");
  EXPECT_EQ(token_expect(TK_NAME, t.cx), TK_NAME);
  EXPECT_EQ(token_expect(TK_NAME, t.cx), TK_END);
  Text u({"a"});
  u.cx.file_name = Str("f");
  testing::internal::CaptureStderr();
  EXPECT_THROW(token_expect('(', u.cx), FatalError);
  // Column 2, because the cursor already stands behind the 'a' when the error is raised.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "f:1:2. Error! '(' expected instead of 'a'\n");
}

}  // namespace
}  // namespace ryn
