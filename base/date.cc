// Reading and writing dates; the calendar is the proleptic Gregorian one.
#include "base/date.h"

#include <array>

namespace ryn {
namespace {

// Text becomes a Date in date_parse, which checks every field's range, and date_format turns a
// Date back into text. The formatting side relies on those checks: it indexes this table with
// month - 1 and does not test the month again. Weekdays are not stored but computed from the date
// when a pattern asks for them. The time fields stay as written, with the zone offset kept beside
// them and never applied.
constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

bool is_leap(std::int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, since it indexes the array unchecked.
std::int32_t month_days(std::int32_t y, std::int32_t m) {
  static constexpr std::int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && is_leap(y) ? 29 : days[m - 1];
}

// The number of `n` digits at `at` of `s`, or -1 when they are not all there.
std::int32_t digits(std::string_view s, std::size_t at, std::size_t n) {
  // Text that is too short gives -1 like a wrong character does, so callers need only a range test
  // to catch both.
  if (at + n > s.size()) return -1;
  std::int32_t v = 0;
  for (std::size_t k = at; k < at + n; ++k) {
    if (s[k] < '0' || s[k] > '9') return -1;
    v = v * 10 + (s[k] - '0');
  }
  return v;
}

// Digits are collected lowest first and written out backwards: 7 at width 2 is stored as '7', '0'
// and comes out as "07". The do loop gives zero its one digit. The width is a minimum, and v must
// not be negative.
void put_number(Str& out, std::int32_t v, int width, char fill = '0') {
  char buf[16];
  int n = 0;
  do {
    buf[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0);
  while (n < width) buf[n++] = fill;
  while (n > 0) out.push_back(buf[--n]);
}

// The sign is split off first because put_number takes no negative value: -330 gives '-', then 330
// / 60 = 5 and 330 % 60 = 30, so "-0530".
void put_zone(Str& out, std::int32_t offset, bool colon) {
  out.push_back(offset < 0 ? '-' : '+');
  const std::int32_t a = offset < 0 ? -offset : offset;
  put_number(out, a / 60, 2);
  if (colon) out.push_back(':');
  put_number(out, a % 60, 2);
}

}  // namespace

std::optional<Date> date_parse(std::string_view s) {
  Date d;
  d.year = digits(s, 0, 4);
  d.month = s.size() > 4 && s[4] == '-' ? digits(s, 5, 2) : -1;
  d.day = s.size() > 7 && s[7] == '-' ? digits(s, 8, 2) : -1;
  // The month is tested before month_days uses it as an index. For 2025-02-30 the last test
  // compares 30 with 28 and refuses.
  if (d.year < 0 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > month_days(d.year, d.month))
    return std::nullopt;
  std::size_t at = 10;
  if (at == s.size()) return d;
  // Reading the day has proved that ten characters are there, and the length is not ten, so s[10]
  // exists.
  if (s[at] != 'T') return std::nullopt;
  d.has_time = true;
  d.hour = digits(s, at + 1, 2);
  d.minute = s.size() > at + 3 && s[at + 3] == ':' ? digits(s, at + 4, 2) : -1;
  if (d.hour < 0 || d.hour > 23 || d.minute < 0 || d.minute > 59) return std::nullopt;
  // Past "Thh:mm", at is 16; seconds, when given, move it to 19. The zone is read from either
  // place.
  at += 6;
  if (at < s.size() && s[at] == ':') {
    d.second = digits(s, at + 1, 2);
    if (d.second < 0 || d.second > 59) return std::nullopt;
    at += 3;
  }
  if (at == s.size()) return d;
  if (s[at] == 'Z') return at + 1 == s.size() ? std::optional<Date>(d) : std::nullopt;
  if (s[at] != '+' && s[at] != '-') return std::nullopt;
  const std::int32_t h = digits(s, at + 1, 2);
  const std::int32_t m = s.size() > at + 3 && s[at + 3] == ':' ? digits(s, at + 4, 2) : -1;
  if (h < 0 || h > 23 || m < 0 || m > 59 || at + 6 != s.size()) return std::nullopt;
  // The sign covers hours and minutes alike: "-05:30" gives -(5 * 60 + 30) = -330.
  d.offset = (h * 60 + m) * (s[at] == '-' ? -1 : 1);
  return d;
}

std::int32_t date_weekday(const Date& d) {
  // Days from 1970-01-01 (a Thursday) by the civil-calendar count of eras
  // of 400 years, which needs no table and no loop.
  const std::int32_t y = d.year - (d.month <= 2 ? 1 : 0);
  // Division truncates toward zero, so a negative year is shifted to round down. January of year 0
  // has y = -1, which gives era -1 and yoe 399.
  const std::int32_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int32_t yoe = y - era * 400;
  // Months count from March as 0 to February as 11, which puts a leap day at the end of the
  // counted year.
  const std::int32_t mp = (d.month + 9) % 12;
  const std::int32_t doy = (153 * mp + 2) / 5 + d.day - 1;
  const std::int32_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t days = std::int64_t{era} * 146097 + doe - 719468;
  // The remainder lies between -6 and 6; adding 11 shifts by Thursday's 4 and by a further 7 to
  // keep it positive. Day 0 gives 11 % 7 = 4, and day -1 gives 3, Wednesday.
  return static_cast<std::int32_t>(((days % 7) + 11) % 7);
}

std::int32_t date_day_of_year(const Date& d) {
  std::int32_t n = d.day;
  for (std::int32_t m = 1; m < d.month; ++m) n += month_days(d.year, m);
  return n;
}

bool date_format(const Date& d, std::string_view pattern, Str& out) {
  if (pattern == "rfc3339") {
    date_format(d, "%Y-%m-%dT%H:%M:%S", out);
    // A date read without a zone has offset 0 too, and so ends in Z.
    if (d.offset == 0)
      out.push_back('Z');
    else
      put_zone(out, d.offset, true);
    return true;
  }
  if (pattern == "rfc822") return date_format(d, "%a, %d %b %Y %H:%M:%S %z", out);
  for (std::size_t k = 0; k < pattern.size(); ++k) {
    const char c = pattern[k];
    if (c != '%') {
      out.push_back(c);
      continue;
    }
    // Steps onto the letter after the percent sign; a pattern that ends in '%' has none and fails.
    if (++k == pattern.size()) return false;
    switch (pattern[k]) {
      case 'Y': put_number(out, d.year, 4); break;
      case 'm': put_number(out, d.month, 2); break;
      case 'd': put_number(out, d.day, 2); break;
      case 'e': put_number(out, d.day, 1); break;
      case 'H': put_number(out, d.hour, 2); break;
      case 'M': put_number(out, d.minute, 2); break;
      case 'S': put_number(out, d.second, 2); break;
      case 'j': put_number(out, date_day_of_year(d), 3); break;
      case 'b': out.append(kMonths[static_cast<std::size_t>(d.month - 1)].substr(0, 3)); break;
      case 'B': out.append(kMonths[static_cast<std::size_t>(d.month - 1)]); break;
      case 'a': out.append(kDays[static_cast<std::size_t>(date_weekday(d))].substr(0, 3)); break;
      case 'A': out.append(kDays[static_cast<std::size_t>(date_weekday(d))]); break;
      case 'z': put_zone(out, d.offset, false); break;
      case '%': out.push_back('%'); break;
      default: return false;
    }
  }
  return true;
}

}  // namespace ryn
