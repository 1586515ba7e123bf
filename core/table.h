// Tables: the records a loop runs over, each a row of named fields, with
// where each field came from; and what a loop asks of them: filtering, a
// stable sort by one field, the distinct values of a field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/memory.h"
#include "base/shared_str.h"
#include "core/cursor.h"

namespace ryn {

/// Where a field's value stands in the file it was read from; no file for
/// a value that no file gave (a key missing from a header).
struct CellPlace {
  SharedStr file;
  Cursor at;
};

/// Rows of `names.size()` fields each.
struct Table {
  /// The fields' names, which are the loop's variables.
  Vec<Str> names;
  /// The fields, row after row.
  Vec<Str> cells;
  /// Where each field of `cells` was read.
  Vec<CellPlace> places;

  std::size_t width() const { return names.size(); }
  std::size_t rows() const { return width() == 0 ? 0 : cells.size() / width(); }
  const Str& cell(std::size_t row, std::size_t field) const { return cells[row * width() + field]; }
  const CellPlace& place(std::size_t row, std::size_t field) const { return places[row * width() + field]; }
  /// The index of the field `name`, or npos.
  std::size_t field(std::string_view name) const;
};

/// The values of a field of several values: cut at `separator` (none: the
/// whole field is one value), each with the blanks around it taken off,
/// empty ones left out. `each` is called with every value.
template <class Each>
void table_values(std::string_view field, std::string_view separator, Each each) {
  auto trim = [](std::string_view v) {
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
    return v;
  };
  if (separator.empty()) {
    if (const std::string_view v = trim(field); !v.empty()) each(v);
    return;
  }
  for (std::size_t from = 0;;) {
    const std::size_t cut = field.find(separator, from);
    const std::string_view v = trim(field.substr(from, cut == std::string_view::npos ? cut : cut - from));
    if (!v.empty()) each(v);
    if (cut == std::string_view::npos) return;
    from = cut + separator.size();
  }
}

/// The number a field holds when it reads as one: an optional sign, digits,
/// and optionally '.' and more digits ("12", "-3.50", "+.5" is none).
bool table_number(std::string_view text, double& value);

/// Sorts `order` (row numbers) stably by the field `field`: bytes compared
/// as unsigned, or, with `number`, as numbers; descending with `desc`, where
/// rows of equal fields keep their order too. With `number`, false and the
/// row in `bad` when a field reads as no number; `order` is then unchanged.
bool table_sort(const Table& t, Vec<std::uint32_t>& order, std::size_t field, bool number, bool desc,
                std::uint32_t& bad);

/// One distinct value of a field: the value, the first row (in `order`)
/// that holds it and how many rows do.
struct Distinct {
  std::string_view value;
  std::uint32_t row = 0;
  std::uint32_t count = 0;
};

/// The distinct values of the field `field` over the rows of `order`, each
/// field cut into values as table_values cuts it, in byte order; a row that
/// holds a value twice counts once.
Vec<Distinct> table_distinct(const Table& t, const Vec<std::uint32_t>& order, std::size_t field,
                             std::string_view separator);

}  // namespace ryn
