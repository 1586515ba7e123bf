// Name patterns.
#include "base/glob.h"

#include <string>

#include <gtest/gtest.h>

namespace ryn {
namespace {

TEST(Glob, Matches) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  // The bracket rows pin the edges of the parser: in `[]]` the first `]` is a member, in `[a-]`
  // the `-` stands for itself because `]` follows it, and an unclosed `[` matches only itself.
  const Case cases[] = {
      {"*.md", "a.md", true},        {"*.md", "a.md.bak", false},  {"*.md", ".md", false},
      {"*.md", "md", false},         {".*", ".hidden", true},      {"*", ".hidden", false},
      {"*", "", true},               {"", "", true},               {"", "a", false},
      {"?.txt", "a.txt", true},      {"?.txt", "ab.txt", false},   {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false},    {"*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
      {"[ab].x", "b.x", true},       {"[ab].x", "c.x", false},     {"[a-c]?", "b1", true},
      {"[!a-c]*", "d", true},        {"[!a-c]*", "a", false},      {"[^a]", "b", true},
      {"[]]", "]", true},            {"[a-]", "-", true},          {"[", "[", true},
      {"x[", "x[", true},            {"2025-*-??.md", "2025-03-01.md", true},
      {"post-[0-9][0-9].md", "post-07.md", true}, {"post-[0-9][0-9].md", "post-7.md", false},
  };
  // EXPECT lets the remaining rows run after a mismatch, and the streamed pattern and name tell
  // which row failed.
  for (const Case& c : cases) EXPECT_EQ(glob_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(Glob, LongNamesStayLinearPerStar) {
  const std::string name(100000, 'a');
  // The first two stars take nothing, then the last one advances from byte 2 to the end without
  // finding `b`; retrying the earlier stars too would take billions of steps.
  EXPECT_FALSE(glob_match("*a*a*b", name));
  EXPECT_TRUE(glob_match("*a*a*", name));
}

}  // namespace
}  // namespace ryn
