// The variable table: its limit, duplicates, deletion and lookup.
#include "expr/var.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/eval_fixture.h"

namespace ryn {
namespace {

// GCC 12 at -O3 takes `"v" + std::to_string(k)` for a copy that "may overlap"
// by sizes near 2^63 bytes, a false positive of -Wrestrict; silenced here only.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
TEST(VarTable, HoldsExactly1024Variables) {
  EvalText t("");
  for (int k = 0; k < kMaxVars; ++k) t.define_int("v" + std::to_string(k), k);
  EXPECT_EQ(fatal_message([&] { t.define_int("one.more", 0); }),
            "t:1:1. Error! Too many variables defined: maximum is 1024\n");
  // A deletion makes room for one more.
  var_delete(t.cx, "v0");
  t.define_int("one.more", 1);
  EXPECT_EQ(var_find(t.cx, "one.more")->i, 1);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

TEST(VarTable, NamesAreUniqueAndCaseSensitive) {
  EvalText t("");
  t.define_int("Count", 1);
  t.define_int("count", 2);
  EXPECT_EQ(var_find(t.cx, "Count")->i, 1);
  EXPECT_EQ(var_find(t.cx, "count")->i, 2);
  EXPECT_EQ(fatal_message([&] { t.define_str("count", "x"); }),
            "t:1:1. Error! Variable 'count' already defined\n");
}

TEST(VarTable, DeletionKeepsTheOrderAndIgnoresAbsentNames) {
  EvalText t("");
  t.define_int("a", 1);
  t.define_int("b", 2);
  t.define_int("c", 3);
  testing::internal::CaptureStderr();
  var_delete(t.cx, "nope");
  var_delete(t.cx, "a");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_EQ(t.run.vars.records.size(), 2u);
  EXPECT_EQ(str_of(t.run.vars.records[0].name), "b");
  EXPECT_EQ(str_of(t.run.vars.records[1].name), "c");
  EXPECT_EQ(var_find(t.cx, "a"), nullptr);
  EXPECT_EQ(var_find(t.cx, "c")->i, 3);
  t.define_int("a", 4);
  EXPECT_EQ(var_find(t.cx, "a")->i, 4);
}

}  // namespace
}  // namespace ryn
