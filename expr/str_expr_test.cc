// String expressions: substrings, concatenation, conversions, file lines,
// their faults, and the choices of value_eval.
#include "expr/str_expr.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/eval_fixture.h"

namespace ryn {
namespace {

// Checks string evaluation, strict and as an attempt, and the choice value_eval makes between an
// integer and a string. A test puts its text into an EvalText, defines the variables the text
// names, evaluates from the cursor, and compares the value or the printed message. Failed attempts
// must restore the cursor and leave the result alone. Reading a file variable moves the file on,
// and this is not undone when the cursor goes back; the file tests rely on it.
struct Case {
  const char* text;
  const char* value;
};

struct Fault {
  const char* text;
  const char* printed;
};

TEST(StrEval, SubstringsConcatenationAndConversion) {
  // Positions count from 1 and both ends belong to the range. With n = 4 and #s = 5, s[n - 1 : #s]
  // is s[3:5], "cde". "string" takes one integer factor only, so "string n + 'x'" joins "4" and
  // "x". A range binds to the factor before it, hence the parentheses around 'ab' + 'cd'.
  const Case cases[] = {
      {"s[2:3];", "bc"},          {"s[2];", "b"},
      {"s[:3];", "abc"},          {"s[4:5];", "de"},
      {"s[5];", "e"},             {"s[1:5];", "abcde"},
      {"'abc'[2];", "b"},         {"('ab' + 'cd')[2:3];", "bc"},
      {"'ab' + 'cd' + 'e';", "abcde"}, {"s + s;", "abcdeabcde"},
      {"s[n - 1 : #s];", "cde"},  {"s[2] + s[4:5];", "bde"},
      {"string -5;", "-5"},       {"string (2+3);", "5"},
      {"string n + 'x';", "4x"},  {"string -(2147483647+1);", "-2147483648"},
      {"string 007;", "7"},       {"'';", ""},
      {"\"a\\tb\\\\c\\\"d\";", "a\tb\\c\"d"},
      // The first byte of the token text ends or continues the expression.
      {"'a' '+b' 'c';", "ac"},    {"'a' ';';", "a"},
  };
  for (const Case& c : cases) {
    EvalText t(c.text);
    t.define_str("s", "abcde");
    t.define_int("n", 4);
    EXPECT_EQ(str_of(str_eval(t.cx, ";>")), c.value) << c.text;
  }
}

TEST(StrEval, FaultsArePrintedWhereTheCursorStands) {
  // s[6] is a well-formed range, refused only when compared with the length 5, after its ']' has
  // been read: column 5. In "string 2+3" the factor ends at the 2, so the '+' wants a string and
  // the 3 is looked up as a variable.
  const Fault cases[] = {
      {"s[6];", "t:1:5. Error! String index out of range: 6\n"},
      // A range that range_try rejects: positioned just behind the '['.
      {"s[0];", "t:1:3. Error! Invalid string range\n"},
      {"s[3:2];", "t:1:3. Error! Invalid string range\n"},
      {"s[s];", "t:1:3. Error! Invalid string range\n"},
      {"'ab' + s[ 1 : x ];", "t:1:10. Error! Invalid string range\n"},
      {"string 2+3;", "t:1:11. Error! '3' is not a valid function or variable\n"},
      {"'a' 'b';", "t:1:8. Error! ';' expected\n"},
      {"n;", "t:1:2. Error! Type mismatch: string expected\n"},
      {"5;", "t:1:2. Error! '5' is not a valid function or variable\n"},
      {"$x;", "t:1:3. Error! Syntax error\n"},
      {"('a';", "t:1:6. Error! ')' expected\n"},
      {"string 'a';", "t:1:11. Error! Syntax error\n"},
  };
  for (const Fault& c : cases) {
    EvalText t(c.text);
    t.define_str("s", "abcde");
    t.define_int("n", 4);
    EXPECT_EQ(fatal_message([&] { str_eval(t.cx, ";>"); }), c.printed) << c.text;
  }
}

TEST(StrTry, AFaultPutsTheCursorBackAndPrintsNothing) {
  // One row for each way to fail: a range that is no range, one past the end of the value, an
  // operand of the wrong type, and a missing terminator.
  for (const char* text : {"s[0];", "s[6];", "'a' + n;", "s[1] 'x';"}) {
    EvalText t(text);
    t.define_str("s", "abcde");
    t.define_int("n", 4);
    Str out("kept");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(str_try(t.cx, out, ";")) << text;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(str_of(out), "kept");
    EXPECT_EQ(t.cx.cursor.line, 0);
    EXPECT_EQ(t.cx.cursor.column, 0);
  }
}

TEST(StrTry, NestingIsBoundedAndNeverSwallowed) {
  // A literal takes no level of its own, so 1000 parentheses around one still fit.
  EvalText ok(std::string(1000, '(') + "'x'" + std::string(1000, ')') + ";");
  Str out;
  EXPECT_TRUE(str_try(ok.cx, out, ";"));
  EXPECT_EQ(str_of(out), "x");

  // "string" takes a level as well, the one numbered 1001 here. The fault comes once the word is
  // read, at column 1000 + 6, printed as 1007.
  EvalText deep(std::string(1000, '(') + "string 1");
  EXPECT_EQ(fatal_message([&] { str_try(deep.cx, out, ";"); }),
            "t:1:1007. Error! Expression nested too deeply: maximum is 1000\n");
  EXPECT_EQ(deep.run.expr_depth, 0);

  EvalText huge(std::string(100000, '(') + "'x';");
  EXPECT_EQ(fatal_message([&] { str_try(huge.cx, out, ";"); }),
            "t:1:1002. Error! Expression nested too deeply: maximum is 1000\n");
}

TEST(StrEval, FileVariablesGiveTheirNextLine) {
  // Each mention of f reads one more line: "one" with its line feed, then "two", which has none,
  // then an empty string twice at the end of the file.
  EvalText t("f + '|' + f + '|' + f + '|' + f;");
  t.define_file("f", "one\ntwo");
  EXPECT_EQ(str_of(str_eval(t.cx, ";")), "one\n|two||");
}

TEST(StrEval, LongLinesComeInPiecesOf65534Bytes) {
  EvalText t("f;");
  t.define_file("f", std::string(70000, 'x') + "\nlast\n");
  const Str first = str_eval(t.cx, ";");
  // The first piece is cut at the limit and has no line feed; the next one brings the remaining
  // 4466 bytes and the line feed.
  EXPECT_EQ(first.size(), 65534u);
  // Going back to the start evaluates the same text again, while the file stays where the last
  // read left it.
  t.cx.cursor = Cursor{0, 0};
  EXPECT_EQ(str_of(str_eval(t.cx, ";")), std::string(70000 - 65534, 'x') + "\n");
  t.cx.cursor = Cursor{0, 0};
  EXPECT_EQ(str_of(str_eval(t.cx, ";")), "last\n");
}

TEST(StrTry, AFailedAttemptKeepsTheLineItRead) {
  EvalText t("f + 5;\nf;");
  t.define_file("f", "one\ntwo\n");
  Str out;
  // f has taken "one" from the file before the 5 fails the attempt. The cursor goes back but the
  // file does not, so the next evaluation gets "two".
  EXPECT_FALSE(str_try(t.cx, out, ";"));
  // The failed attempt left the cursor at column 0, so changing the line alone is enough to reach
  // the second f.
  t.cx.cursor.line = 1;
  EXPECT_EQ(str_of(str_eval(t.cx, ";")), "two\n");
}

TEST(ValueEval, IntegerFirstThenString) {
  struct V {
    const char* text;
    VarType type;
    std::int32_t i;
    // The member that does not belong to the type keeps its default: 0 in `i` for a string, empty
    // `s` for an integer. A literal of digits such as '12' stays a string unless "int" converts
    // it.
    const char* s;
  } cases[] = {
      {"5;", VarType::Integer, 5, ""},         {"n;", VarType::Integer, 4, ""},
      {"#x;", VarType::Integer, 3, ""},        {"int '12';", VarType::Integer, 12, ""},
      {"'12';", VarType::String, 0, "12"},     {"x;", VarType::String, 0, "abc"},
      {"f;", VarType::String, 0, "line\n"},    {"string 5 + 'a';", VarType::String, 0, "5a"},
      {"x[2] + x;", VarType::String, 0, "babc"}, {"(1 + 2) * 3 ,", VarType::Integer, 9, ""},
  };
  for (const V& c : cases) {
    EvalText t(c.text);
    t.define_int("n", 4);
    t.define_str("x", "abc");
    t.define_file("f", "line\nnext\n");
    const Value v = value_eval(t.cx, ",;");
    EXPECT_EQ(v.type, c.type) << c.text;
    EXPECT_EQ(v.i, c.i) << c.text;
    EXPECT_EQ(str_of(v.s), c.s) << c.text;
  }
}

TEST(ValueEval, NeitherKindIsExpressionExpectedBeforeTheExpression) {
  for (const char* text : {"echo 3 + 'a';", "echo 5/0;", "echo x;", "echo ;"}) {
    EvalText t(text);
    // Reads "echo", so that the expression begins at column 4. Both attempts return there, which
    // is why the four texts share one message whatever their own fault, a division by zero
    // included.
    token_get(t.cx);
    EXPECT_EQ(fatal_message([&] { value_eval(t.cx, ";"); }), "t:1:5. Error! Expression expected\n")
        << text;
  }
  // A failed "int" conversion ends the evaluation inside the integer attempt, so the string
  // attempt is not reached and the message keeps its own position.
  EvalText t("int '' ;");
  EXPECT_EQ(fatal_message([&] { value_eval(t.cx, ";"); }), "t:1:7. Error! Integer expected\n");
}

}  // namespace
}  // namespace ryn
