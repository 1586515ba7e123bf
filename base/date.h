// Dates: the ISO form that data files and page headers hold, read and
// written by a pattern; month and day names are English whatever the locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/memory.h"

namespace ryn {

/// A calendar date with an optional time of day and zone.
struct Date {
  std::int32_t year = 0;
  std::int32_t month = 1;   // 1-12
  std::int32_t day = 1;     // 1-31, valid for its month
  std::int32_t hour = 0;    // 0-23
  std::int32_t minute = 0;  // 0-59
  std::int32_t second = 0;  // 0-59
  /// Whether a time of day was given (`Thh:mm`).
  bool has_time = false;
  /// The zone's offset from UTC in minutes (0 for `Z` and for a date
  /// without a zone, which counts as UTC).
  std::int32_t offset = 0;
};

/// Reads `YYYY-MM-DD`, optionally followed by `Thh:mm`, `Thh:mm:ss`, and
/// then `Z` or `+hh:mm` / `-hh:mm`. Nothing else may follow. None for any
/// other text, and for a day that its month does not have (2025-02-30).
std::optional<Date> date_parse(std::string_view text);

/// 0 for Sunday to 6 for Saturday.
std::int32_t date_weekday(const Date& d);

/// 1 for January 1st.
std::int32_t date_day_of_year(const Date& d);

/// Writes `d` by `pattern` to `out`: %Y year, %m month and %d day as two
/// digits, %e day without a leading zero, %H %M %S, %b and %B the month's
/// short and full name, %a and %A the weekday's, %j the day of the year as
/// three digits, %z the zone as +hhmm, %% a percent sign; any other byte
/// stands as it is. The patterns "rfc3339" and "rfc822" name the forms of
/// feeds: 2025-03-01T09:30:00+01:00 (Z for UTC) and
/// Sat, 01 Mar 2025 09:30:00 +0100. False, with `out` as far as it was
/// written, for a '%' followed by anything else.
bool date_format(const Date& d, std::string_view pattern, Str& out);

}  // namespace ryn
