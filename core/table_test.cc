// Tables: sorting stably by bytes or numbers, either way, and distinct values.
#include "core/table.h"

#include <string>

#include <gtest/gtest.h>

namespace ryn {
namespace {

// A table of two fields, name and value, from "name=value" pairs.
Table table_of(std::initializer_list<std::pair<const char*, const char*>> rows) {
  Table t;
  t.names = {Str("name"), Str("value")};
  for (const auto& [n, v] : rows) {
    t.cells.push_back(Str(n));
    t.cells.push_back(Str(v));
    t.places.resize(t.cells.size());
  }
  return t;
}

std::string names_in(const Table& t, const Vec<std::uint32_t>& order) {
  std::string out;
  for (const std::uint32_t r : order) out += std::string(t.cell(r, 0)) + " ";
  return out;
}

Vec<std::uint32_t> all_rows(const Table& t) {
  Vec<std::uint32_t> order(t.rows());
  // table_sort reorders these row numbers, so they start in table order and a kept tie shows as
  // the lower row first.
  for (std::uint32_t k = 0; k < order.size(); ++k) order[k] = k;
  return order;
}

TEST(Table, SortIsStableEitherWay) {
  // As bytes and as numbers a and c tie; b and e tie only as numbers, since as bytes "9" is a
  // proper prefix of "9.0" and comes first.
  const Table t = table_of({{"a", "10"}, {"b", "9"}, {"c", "10"}, {"d", "-2.5"}, {"e", "9.0"}, {"f", "B"}});
  struct Case {
    bool number;
    bool desc;
    const char* out;
  };
  // Only the first five rows hold numbers.
  const Case cases[] = {
      {false, false, "d a c b e f "},
      {false, true, "f e b a c d "},
  };
  for (const Case& c : cases) {
    Vec<std::uint32_t> order = all_rows(t);
    std::uint32_t bad = 0;
    ASSERT_TRUE(table_sort(t, order, 1, c.number, c.desc, bad));
    EXPECT_EQ(names_in(t, order), c.out);
  }
  // Numbers: the rows without the one that holds none.
  Vec<std::uint32_t> order = all_rows(t);
  order.pop_back();
  std::uint32_t bad = 0;
  ASSERT_TRUE(table_sort(t, order, 1, true, false, bad));
  EXPECT_EQ(names_in(t, order), "d b e a c ");
  order = all_rows(t);
  order.pop_back();
  ASSERT_TRUE(table_sort(t, order, 1, true, true, bad));
  // Reversing the ascending result would give c a e b d; a stable descending sort keeps a before c
  // and b before e.
  EXPECT_EQ(names_in(t, order), "a c b e d ");
  order = all_rows(t);
  EXPECT_FALSE(table_sort(t, order, 1, true, false, bad));
  // Row 5 holds "B": the sort fails, reports that row and leaves the order as it was.
  EXPECT_EQ(bad, 5u);
  EXPECT_EQ(names_in(t, order), "a b c d e f ");
}

TEST(Table, Numbers) {
  // A sign and leading zeros pass; a point needs digits on both sides.
  const char* good[] = {"0", "-3", "+7", "3.50", "007"};
  const char* bad[] = {"", "-", "3.", ".5", "1e3", " 1", "1,5", "0x10", "inf"};
  double v = 0;
  for (const char* s : good) EXPECT_TRUE(table_number(s, v)) << s;
  for (const char* s : bad) EXPECT_FALSE(table_number(s, v)) << s;
}

TEST(Table, DistinctValuesOfSeveralValuedFields) {
  const Table t = table_of({{"p1", "cake, bread"}, {"p2", "bread"}, {"p3", ""}, {"p4", " tea ,cake,, cake"}});
  const Vec<std::uint32_t> order = {3, 2, 1, 0};
  std::string out;
  for (const Distinct& d : table_distinct(t, order, 1, ","))
    out += std::string(d.value) + "=" + std::to_string(d.count) + "@" + std::string(t.cell(d.row, 0)) + " ";
  // Counts are of rows: p4 lists cake twice but adds one, and p1 makes it 2. The row shown is the
  // first in the given order, so bread shows p2, which comes before p1 there.
  EXPECT_EQ(out, "bread=2@p2 cake=2@p4 tea=1@p4 ");
  out.clear();
  for (const Distinct& d : table_distinct(t, order, 1, ""))
    out += std::string(d.value) + "=" + std::to_string(d.count) + " ";
  // Unsplit, a cell is one value: its commas stay, the blank at its front goes.
  EXPECT_EQ(out, "bread=1 cake, bread=1 tea ,cake,, cake=1 ");
  EXPECT_TRUE(table_distinct(t, Vec<std::uint32_t>{}, 1, ",").empty());
}

}  // namespace
}  // namespace ryn
