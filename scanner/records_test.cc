// Data files cut into records: comments, blank lines, line ends, trimming,
// the last field taking the rest, and the places of faults.
#include "scanner/records.h"

#include <string>

#include <gtest/gtest.h>

namespace ryn {
namespace {

// The records as "line:field@column|..." lines, or the fault as
// "fault line:column fields".
std::string cut(std::string_view bytes, std::string_view sep, std::size_t names, bool rest = false) {
  Vec<Record> records;
  Vec<RecordField> fields;
  RecordFault fault;
  // Lines and columns are stored from 0 and printed from 1, here and below, so the expected
  // strings read one higher than the values in the structs.
  if (!records_split(bytes, sep, names, rest, records, fields, fault))
    return "fault " + std::to_string(fault.line + 1) + ":" + std::to_string(fault.column + 1) + " " +
           std::to_string(fault.fields);
  std::string out;
  for (const Record& r : records) {
    out += std::to_string(r.line + 1) + ":";
    // After a successful split each record has exactly `names` fields standing in a row from
    // `first`, which is what lets this loop index them without a stored count.
    for (std::size_t k = 0; k < names; ++k) {
      const RecordField& f = fields[r.first + k];
      out += std::string(f.text) + "@" + std::to_string(f.column + 1) + (k + 1 < names ? "|" : "");
    }
    out += "\n";
  }
  return out;
}

TEST(Records, LinesFieldsAndPlaces) {
  struct Case {
    const char* bytes;
    const char* sep;
    std::size_t names;
    bool rest;
    const char* out;
  };
  // In the row with `bun` between blanks, bun begins at index 2 and 120 at index 9, behind the
  // separator at 7 and a tab, hence @3 and @10. In the last row the line ends at index 3 after two
  // of three fields, hence `1:4 2`.
  const Case cases[] = {
      {"", "|", 2, false, ""},
      {"\n\n  \t\n", "|", 2, false, ""},
      {"# only a comment\n", "|", 2, false, ""},
      {"a|b", "|", 2, false, "1:a@1|b@3\n"},
      {"a|b\r\nc|d\r\n", "|", 2, false, "1:a@1|b@3\n2:c@1|d@3\n"},
      {"# name|price\n\nbun|120\n\n# gone|1\ntart|350\n\n", "|", 2, false, "3:bun@1|120@5\n6:tart@1|350@6\n"},
      {"  bun  |\t120 \r\n", "|", 2, false, "1:bun@3|120@10\n"},
      {" #1|first\n", "|", 2, false, "1:#1@2|first@5\n"},
      {"a||c\n", "|", 3, false, "1:a@1|@3|c@4\n"},
      {"a :: b :: c\n", "::", 3, false, "1:a@1|b@6|c@11\n"},
      {"x|y|z|w\n", "|", 2, true, "1:x@1|y|z|w@3\n"},
      {"x\n", "|", 1, false, "1:x@1\n"},
      {"a|b|c\n", "|", 3, true, "1:a@1|b@3|c@5\n"},
      {"a|b\nc\n", "|", 2, false, "fault 2:2 1"},
      {"a|b\nc|d|e|f\r\n", "|", 2, false, "fault 2:4 4"},
      {"a|b\nc\r\n", "|", 2, true, "fault 2:2 1"},
      {"a|b", "|", 3, false, "fault 1:4 2"},
  };
  // A mismatch does not stop the loop, so the other rows are still checked; the input streamed
  // behind it tells which row failed.
  for (const Case& c : cases) EXPECT_EQ(cut(c.bytes, c.sep, c.names, c.rest), c.out) << c.bytes;
}

}  // namespace
}  // namespace ryn
