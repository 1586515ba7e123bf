// Dates: what reads as a date and what does not, the weekday and day of the
// year, and each conversion of a pattern.
#include "base/date.h"

#include <string>

#include <gtest/gtest.h>

namespace ryn {
namespace {

// Parses and formats in one step, turning either failure into a marker string, so the tables below
// can expect a failure like any other output. What a bad pattern had already written is dropped:
// "50%" gives the marker, not "50".
std::string formatted(std::string_view date, std::string_view pattern) {
  const std::optional<Date> d = date_parse(date);
  if (!d) return "(no date)";
  Str out;
  if (!date_format(*d, pattern, out)) return "(bad pattern)";
  return std::string(out.data(), out.size());
}

TEST(Date, WhatReadsAsADate) {
  const char* good[] = {"2025-03-01",          "2024-02-29",          "2000-02-29",
                        "0000-01-01",          "9999-12-31",          "2025-03-01T09:30",
                        "2025-03-01T23:59:59", "2025-03-01T09:30Z",   "2025-03-01T09:30:05+01:00",
                        "2025-03-01T00:00-11:30"};
  // EXPECT_TRUE lets the loop go on after a failure, so the text is streamed to tell which entry
  // failed.
  for (const char* s : good) EXPECT_TRUE(date_parse(s).has_value()) << s;
  // Near misses of the accepted form: 1900 is a century without a leap day, "+0100" lacks the
  // colon, and "+025" has a sign where a digit must stand.
  const char* bad[] = {"",           "2025-3-01",         "2025-02-30",          "2023-02-29",
                       "1900-02-29", "2025-13-01",        "2025-00-10",          "2025-04-31",
                       "2025-03-01 ", "2025-03-01T",      "2025-03-01T24:00",    "2025-03-01T09:60",
                       "2025-03-01T09:30:60", "2025-03-01T09:30Zx", "2025-03-01T09:30+0100",
                       "2025-03-01t09:30", "2025/03/01", "+025-03-01"};
  for (const char* s : bad) EXPECT_FALSE(date_parse(s).has_value()) << s;
}

TEST(Date, WeekdayAndDayOfYearAreComputed) {
  struct Case {
    const char* date;
    const char* weekday;
    const char* yday;
  };
  // Both 2000-02-29 and 2025-03-01 are day 60, as 31 + 29 and 31 + 28 + 1. The row for year 0
  // takes the weekday count through its negative era.
  const Case cases[] = {
      {"1970-01-01", "Thursday", "001"}, {"2000-02-29", "Tuesday", "060"},
      {"2024-12-31", "Tuesday", "366"},  {"2025-03-01", "Saturday", "060"},
      {"1900-03-01", "Thursday", "060"}, {"0000-01-01", "Saturday", "001"},
      {"0001-01-01", "Monday", "001"},   {"9999-12-31", "Friday", "365"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatted(c.date, "%A"), c.weekday) << c.date;
    EXPECT_EQ(formatted(c.date, "%j"), c.yday) << c.date;
  }
}

TEST(Date, Patterns) {
  struct Case {
    const char* date;
    const char* pattern;
    const char* out;
  };
  // Dates without a time must print midnight at +0000. The empty pattern succeeds with empty
  // output, while "%q" and a final '%' must fail.
  const Case cases[] = {
      {"2025-03-01", "%Y/%m/%d", "2025/03/01"},
      {"2025-03-07", "%e %B %Y", "7 March 2025"},
      {"2025-09-07", "%a %b %e", "Sun Sep 7"},
      {"2025-03-01T09:05:03", "%H.%M.%S", "09.05.03"},
      {"2025-03-01", "%H:%M %z", "00:00 +0000"},
      {"2025-03-01T09:30-05:30", "%z", "-0530"},
      {"2025-03-01", "100%% %Y", "100% 2025"},
      {"2025-03-01", "", ""},
      {"2025-03-01", "rfc3339", "2025-03-01T00:00:00Z"},
      {"2025-03-01T09:30+01:00", "rfc3339", "2025-03-01T09:30:00+01:00"},
      {"2025-03-01T09:30:15Z", "rfc822", "Sat, 01 Mar 2025 09:30:15 +0000"},
      {"2025-12-25T18:00-08:00", "rfc822", "Thu, 25 Dec 2025 18:00:00 -0800"},
      {"2025-03-01", "%q", "(bad pattern)"},
      {"2025-03-01", "50%", "(bad pattern)"},
      {"2025-02-30", "%Y", "(no date)"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatted(c.date, c.pattern), c.out) << c.date << " " << c.pattern;
}

}  // namespace
}  // namespace ryn
