// Integer expressions: grouping, wrap-around, conversion, faults and their
// positions, attempts, nesting and ranges.
#include "expr/int_expr.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/eval_fixture.h"

namespace ryn {
namespace {

// Runs the integer and range readers on short texts and compares values, printed messages and
// cursor positions. The expression and range tables put a row's text into a fresh EvalText, define
// the variables it may name, and evaluate from where the cursor then stands. Strict calls that
// must fail run inside fatal_message, which yields the printed text; attempts that must fail
// quietly run with stderr captured. The cursor counts lines and columns from 0, the messages from
// 1, so a fault at column 3 is printed as column 4.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct Case {
  const char* text;
  std::int32_t value;
};

TEST(IntEval, GroupingPrecedenceWrapAroundAndNumbers) {
  // Operators of equal rank group to the right: 10-3-2 is 10-(3-2) = 9, 100/10/5 is 100/(10/5) =
  // 50, and 2*7%4 is 2*(7%4) = 6. A sign belongs to its factor alone, so -2+3 is 1. Results wrap
  // at 32 bits, 65537*65537 = 4295098369 leaving 131073, whereas a number written too large is
  // clamped to kMax.
  const Case cases[] = {
      {"10-3-2;", 9},          {"10-2+3;", 5},         {"100/10/5;", 50},
      {"8/4*2;", 1},           {"2*7%4;", 6},          {"2*3+4;", 10},
      {"10-2*3;", 4},          {"-2+3;", 1},           {"-2*3;", -6},
      {"-(2+3);", -5},         {"++5;", 5},            {"--5;", 5},
      {"+ + -+ 5;", -5},       {"-7/2;", -3},          {"-7%2;", -1},
      {"7%-2;", 1},            {"2147483647+1;", kMin}, {"-2147483647-2;", kMax},
      {"(0-2147483647-1)-1;", kMin + 1}, {"65536*65536;", 0}, {"65537*65537;", 131073},
      {"-(0-(2147483647+1));", kMin},    {"(2147483647+1)/-1;", kMin},
      {"(2147483647+1)%-1;", 0},         {"99999999999;", kMax},
      {"12abc;", 12},          {"3.9;", 3},            {"0x1F;", 0},
      {"007;", 7},             {"(1);", 1},            {"1 >", 1},
      // Only the first byte of the token text is an operator or a terminator.
      {"1 '+2' 3;", 4},        {"5 ';x';", 5},
  };
  for (const Case& c : cases) {
    EvalText t(c.text);
    // Either byte of the set ends an expression; the row "1 >" depends on the second one.
    EXPECT_EQ(int_eval(t.cx, ";>"), c.value) << c.text;
  }
}

TEST(IntEval, VariablesAndStringFactors) {
  // "int" converts the leading number of a string and ignores the rest, so s gives 12; a number
  // out of range is clamped, not wrapped. '#' gives a length: 'ab' + s has 2 + 5 = 7 bytes, and
  // "string 100" is the three digits "100".
  const Case cases[] = {
      {"n*2;", 42},          {"-n;", -21},           {"int s;", 12},
      {"int '   42xyz';", 42}, {"int '\\t-99999999999';", kMin},
      {"int '+99999999999';", kMax}, {"int ('1' + '2');", 12},
      {"#s;", 5},            {"#'';", 0},            {"#('ab' + s);", 7},
      {"#string 100;", 3},
  };
  for (const Case& c : cases) {
    EvalText t(c.text);
    t.define_int("n", 21);
    t.define_str("s", "12abc");
    EXPECT_EQ(int_eval(t.cx, ";>"), c.value) << c.text;
  }
}

TEST(IntEval, TheTerminatorIsReadAndLeftInTheTokenText) {
  EvalText t("1 + 2 , 3");
  EXPECT_EQ(int_eval(t.cx, ",;>"), 3);
  EXPECT_EQ(t.token(), ",");
  // The comma is at column 6, so the cursor stands just behind it and the 3 is still unread.
  EXPECT_EQ(t.cx.cursor.column, 7);
}

// `printed` is the whole message, position included, so a change in how far the reader gets before
// a fault also fails the test.
struct Fault {
  const char* text;
  const char* printed;
};

TEST(IntEval, FaultsArePrintedWhereTheCursorStands) {
  // Columns show when a fault is noticed. In 5/2*0 the divisor is 2*0, known only once the ';' has
  // been read, hence column 7; in 5%0+1 it is complete at the '+', hence column 5. An empty
  // literal has no first byte and so cannot serve as a terminator. The message names the first
  // byte of the set, although '>' would do as well.
  const Fault cases[] = {
      {"5 6;", "t:1:4. Error! ';' expected\n"},
      {"5 '';", "t:1:5. Error! ';' expected\n"},
      {"(1;", "t:1:4. Error! ')' expected\n"},
      {"x + 1;", "t:1:2. Error! 'x' is not a valid function or variable\n"},
      {"s;", "t:1:2. Error! Type mismatch: integer expected\n"},
      {"5/2*0;", "t:1:7. Error! Division by zero\n"},
      {"5%0+1;", "t:1:5. Error! Division by zero\n"},
      {"'a';", "t:1:4. Error! Syntax error\n"},
      {"$p;", "t:1:3. Error! Syntax error\n"},
      {"1 + ;", "t:1:6. Error! Syntax error\n"},
      {"int;", "t:1:5. Error! Syntax error\n"},
      {"int '';", "t:1:7. Error! Integer expected\n"},
      {"int 'abc';", "t:1:10. Error! Integer expected\n"},
      {"int '-';", "t:1:8. Error! Integer expected\n"},
      {"# 5;", "t:1:4. Error! '5' is not a valid function or variable\n"},
      // At the end of the text the token text still holds the last token.
      {"1 +", "t:2:1. Error! Syntax error\n"},
      {"7", "t:2:1. Error! ';' expected\n"},
  };
  for (const Fault& c : cases) {
    EvalText t(c.text);
    t.define_str("s", "abc");
    EXPECT_EQ(fatal_message([&] { int_eval(t.cx, ";>"); }), c.printed) << c.text;
  }
}

TEST(IntTry, AFaultPutsTheCursorBackAndLeavesTheTokenText) {
  EvalText t("x\n 5 + s ;");
  t.define_str("s", "abc");
  token_get(t.cx);
  std::int32_t out = 77;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(int_try(t.cx, out, ";"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(out, 77);
  EXPECT_EQ(t.cx.cursor.line, 0);
  EXPECT_EQ(t.cx.cursor.column, 1);
  // Only the cursor is put back: the token text keeps s, the token at which the attempt failed.
  EXPECT_EQ(t.token(), "s");
  EXPECT_EQ(t.run.expr_depth, 0);
}

TEST(IntTry, SuccessStoresTheValue) {
  EvalText t("(2 + 3) * 4;");
  std::int32_t out = 0;
  EXPECT_TRUE(int_try(t.cx, out, ";"));
  EXPECT_EQ(out, 20);
  EXPECT_EQ(t.cx.cursor.column, 12);
}

// These two faults are fatal even inside an attempt: int_try does not return false, and the
// message is printed as in a strict evaluation.
TEST(IntTry, IntegerExpectedAndDeepNestingAreNeverSwallowed) {
  EvalText a("((int ''));");
  std::int32_t out = 0;
  EXPECT_EQ(fatal_message([&] { int_try(a.cx, out, ";"); }), "t:1:9. Error! Integer expected\n");
  // The parenthesis numbered 1001 is one level too many; the cursor is then at column 1001,
  // printed as 1002.
  EvalText b(std::string(1001, '(') + "1");
  EXPECT_EQ(fatal_message([&] { int_try(b.cx, out, ";"); }),
            "t:1:1002. Error! Expression nested too deeply: maximum is 1000\n");
}

TEST(IntEval, NestingIsBoundedAt1000Levels) {
  const std::string deep = std::string(1000, '(') + "7" + std::string(1000, ')') + ";";
  EvalText ok(deep);
  EXPECT_EQ(int_eval(ok.cx, ";"), 7);
  EXPECT_EQ(ok.run.expr_depth, 0);

  // Each '-' takes a level, so 1000 of them just fit; their number is even, which leaves 7
  // positive.
  EvalText minus(std::string(1000, '-') + "7;");
  EXPECT_EQ(int_eval(minus.cx, ";"), 7);

  // Every nesting construct counts: 999 parentheses, then '-'; then '#'.
  EvalText mixed(std::string(999, '(') + "-#'a'");
  EXPECT_EQ(fatal_message([&] { int_eval(mixed.cx, ";"); }),
            "t:1:1002. Error! Expression nested too deeply: maximum is 1000\n");

  for (char c : {'(', '-'}) {
    EvalText huge(std::string(100000, c) + "1;");
    EXPECT_EQ(fatal_message([&] { int_eval(huge.cx, ";"); }),
              "t:1:1002. Error! Expression nested too deeply: maximum is 1000\n");
    // The levels taken before the fault must be given back, or a later evaluation in the same run
    // would start with fewer than 1000.
    EXPECT_EQ(huge.run.expr_depth, 0);
  }
}

// Chains of operators and runs of '+' must not count as nesting: each text here has about 100
// times more of them than the 1000 levels allowed.
TEST(IntEval, LongChainsAndSignRunsNeedNoNesting) {
  std::string sum = "1";
  // Starting at 1 adds 99999 terms to the first, which makes the sum 100000.
  for (int i = 1; i < 100000; ++i) sum += "+1";
  EvalText s(sum + ";");
  EXPECT_EQ(int_eval(s.cx, ";"), 100000);

  std::string quot = "1";
  for (int i = 1; i < 100000; ++i) quot += "/1";
  EvalText q(quot + "*0+5;");  // the last divisor is 1*0
  EXPECT_EQ(fatal_message([&] { int_eval(q.cx, ";"); }).find("Division by zero") != std::string::npos,
            true);

  // Unlike '-', a '+' takes no level.
  EvalText plus(std::string(100000, '+') + "5;");
  EXPECT_EQ(int_eval(plus.cx, ";"), 5);
}

TEST(IntConvert, BlanksSignDigitsAndClamping) {
  // The number must follow its sign directly, so "+ 1" and "--1" hold none and give 0. Leading
  // zeros do not count towards the clamp: the twenty digits ending in 42 are still 42.
  struct Conv {
    const char* text;
    std::int32_t value;
    bool found;
  } cases[] = {
      {" \t\n\v\f\r+7x", 7, true}, {"-12", -12, true},       {"2147483648", kMax, true},
      {"-2147483648", kMin, true}, {"-2147483649", kMin, true}, {"00000000000000000042", 42, true},
      {"", 0, false},              {"abc", 0, false},         {"-", 0, false},
      {"+ 1", 0, false},           {"--1", 0, false},
  };
  for (const Conv& c : cases) {
    // Starting from the opposite of the expected flag catches a conversion that never sets it.
    bool found = !c.found;
    EXPECT_EQ(int_convert(c.text, found), c.value) << c.text;
    EXPECT_EQ(found, c.found) << c.text;
  }
}

TEST(RangeEval, TheThreeFormsAndPositionsOutOfOrder) {
  struct R {
    const char* text;
    std::int32_t first, last;
  } good[] = {{"3]", 3, 3}, {"2:5]", 2, 5}, {":4]", 1, 4}, {" 1 + 1 : 2 * 2 ]", 2, 4}};
  for (const R& c : good) {
    EvalText t(c.text);
    const Range r = range_eval(t.cx);
    EXPECT_EQ(r.first, c.first) << c.text;
    EXPECT_EQ(r.last, c.last) << c.text;
    EXPECT_EQ(t.token(), "]");
  }
  // A position out of order is reported after the ']' has been read. For "3:2]" the message names
  // the 2, which is less than the first position.
  const Fault bad[] = {
      {"0]", "t:1:3. Error! String index out of range: 0\n"},
      {"3:2]", "t:1:5. Error! String index out of range: 2\n"},
      {":0]", "t:1:4. Error! String index out of range: 0\n"},
      {"1,2]", "t:1:3. Error! ':' expected\n"},
  };
  for (const Fault& c : bad) {
    EvalText t(c.text);
    EXPECT_EQ(fatal_message([&] { range_eval(t.cx); }), c.printed) << c.text;
  }
}

TEST(RangeTry, AcceptsTheSameFormsAndRejectsQuietly) {
  EvalText ok("2:3]x");
  Range r;
  EXPECT_TRUE(range_try(ok.cx, r));
  EXPECT_EQ(r.first, 2);
  EXPECT_EQ(r.last, 3);
  // The cursor stops behind the ']', leaving the x unread.
  EXPECT_EQ(ok.cx.cursor.column, 4);

  for (const char* text : {"3:2]", "0]", "x]", ":0]", "1:x]", "1;"}) {
    EvalText t(std::string("[") + text);
    t.define_str("x", "abc");
    // Reads the '[' so that the attempt starts at column 1, where the cursor must be again after
    // each failure.
    token_get(t.cx);
    Range untouched{5, 6};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(range_try(t.cx, untouched)) << text;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(t.cx.cursor.column, 1) << text;
    EXPECT_EQ(untouched.first, 5);
  }
}

}  // namespace
}  // namespace ryn
