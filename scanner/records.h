// Data files: records of fields, one a line, cut at a separator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/memory.h"

namespace ryn {

/// One field of a record: its text, blanks (spaces and tabs) around it
/// taken off, and where that text begins (0-based) in its line.
struct RecordField {
  std::string_view text;
  std::int32_t column = 0;
};

/// Where a record stands: its line (0-based) and its first field in the
/// list of fields.
struct Record {
  std::int32_t line = 0;
  std::size_t first = 0;
};

/// A record whose fields are not as many as the names: where it goes wrong
/// (0-based) and how many fields it has.
struct RecordFault {
  std::int32_t line = 0;
  std::int32_t column = 0;
  std::size_t fields = 0;
};

/// Cuts `bytes` into records of `names` fields each, appended to `records`
/// and `fields`. Lines end in LF or CRLF, and the last one may end without
/// either; a line that holds only blanks, and one whose first byte is '#',
/// hold no record. A line is cut at each `separator` (not empty), left to
/// right; with `rest`, the last field takes the rest of the line, separators
/// and all. False, with the place in `fault`, for a record of fewer fields
/// (at the end of its line) or more (at the separator that begins the first
/// field too many).
bool records_split(std::string_view bytes, std::string_view separator, std::size_t names,
                   bool rest, Vec<Record>& records, Vec<RecordField>& fields, RecordFault& fault);

}  // namespace ryn
