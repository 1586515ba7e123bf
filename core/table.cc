// Filtering, sorting and the distinct values of a table.
#include "core/table.h"

#include <algorithm>
#include <charconv>

namespace ryn {

std::size_t Table::field(std::string_view name) const {
  for (std::size_t k = 0; k < names.size(); ++k)
    if (names[k] == name) return k;
  return std::string_view::npos;
}

bool table_number(std::string_view s, double& value) {
  std::size_t k = 0;
  if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
  const std::size_t int_start = k;
  while (k < s.size() && s[k] >= '0' && s[k] <= '9') ++k;
  if (k == int_start) return false;
  if (k < s.size() && s[k] == '.') {
    const std::size_t frac = ++k;
    while (k < s.size() && s[k] >= '0' && s[k] <= '9') ++k;
    if (k == frac) return false;
  }
  if (k != s.size()) return false;
  // from_chars reads no '+' and does not look at the locale.
  const std::size_t from = s[0] == '+' ? 1 : 0;
  return std::from_chars(s.data() + from, s.data() + s.size(), value).ec == std::errc();
}

bool table_sort(const Table& t, Vec<std::uint32_t>& order, std::size_t field, bool number, bool desc,
                std::uint32_t& bad) {
  if (number) {
    Vec<double> keys(t.rows());
    for (const std::uint32_t row : order)
      if (!table_number(t.cell(row, field), keys[row])) {
        bad = row;
        return false;
      }
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
      return desc ? keys[b] < keys[a] : keys[a] < keys[b];
    });
    return true;
  }
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    const std::string_view x = t.cell(a, field);
    const std::string_view y = t.cell(b, field);
    return desc ? y < x : x < y;
  });
  return true;
}

Vec<Distinct> table_distinct(const Table& t, const Vec<std::uint32_t>& order, std::size_t field,
                             std::string_view separator) {
  // Every (value, position in order) pair, sorted by value and then by
  // position: each run of one value is a distinct value, its first pair the
  // first row that holds it. n log n for n values in all.
  struct Pair {
    std::string_view value;
    std::uint32_t at;
  };
  Vec<Pair> pairs;
  for (std::uint32_t k = 0; k < order.size(); ++k)
    table_values(t.cell(order[k], field), separator, [&](std::string_view v) { pairs.push_back(Pair{v, k}); });
  std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
    return a.value != b.value ? a.value < b.value : a.at < b.at;
  });
  Vec<Distinct> out;
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    if (!out.empty() && out.back().value == pairs[k].value) {
      // The same row again holds the value once.
      if (pairs[k].at != pairs[k - 1].at) ++out.back().count;
      continue;
    }
    out.push_back(Distinct{pairs[k].value, order[pairs[k].at], 1});
  }
  return out;
}

}  // namespace ryn
