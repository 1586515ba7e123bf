// Cutting a data file into records.
#include "scanner/records.h"

#include <cstring>

namespace ryn {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Neither loop goes past the other end, so a field of nothing but blanks gives an empty text whose
// column is `to`. The text is a view into the caller's bytes, which must outlive the fields.
RecordField trimmed(std::string_view line, std::size_t from, std::size_t to) {
  while (from < to && is_blank(line[from])) ++from;
  while (to > from && is_blank(line[to - 1])) --to;
  return RecordField{line.substr(from, to - from), static_cast<std::int32_t>(from)};
}

}  // namespace

bool records_split(std::string_view bytes, std::string_view separator, std::size_t names,
                   bool rest, Vec<Record>& records, Vec<RecordField>& fields, RecordFault& fault) {
  // Advanced in the loop header, so a line skipped by `continue` still counts and the numbers
  // match the file.
  std::int32_t number = 0;
  for (std::size_t at = 0; at < bytes.size(); ++number) {
    const void* nl = std::memchr(bytes.data() + at, '\n', bytes.size() - at);
    const std::size_t end = nl == nullptr ? bytes.size() : static_cast<std::size_t>(static_cast<const char*>(nl) - bytes.data());
    std::string_view line = bytes.substr(at, end - at);
    at = end + 1;
    // Done before the blank check, since is_blank does not accept '\r': an empty CRLF line would
    // otherwise become a record.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line[0] == '#') continue;
    std::size_t k = 0;
    while (k < line.size() && is_blank(line[k])) ++k;
    if (k == line.size()) continue;
    // Pushed before its fields are counted, so after a fault both lists still hold what was read
    // of the bad record.
    records.push_back(Record{number, fields.size()});
    std::size_t from = 0;
    std::size_t count = 0;
    for (;;) {
      const bool last = rest && count + 1 == names;
      const std::size_t cut = last ? std::string_view::npos : line.find(separator, from);
      if (count == names) {
        // A field too many: it begins at the separator before it.
        fault = RecordFault{number, static_cast<std::int32_t>(from - separator.size()), 0};
        // Each further separator adds a field and the text behind the last one adds another: for
        // `c|d|e|f` with two names, n goes from 2 to 3 and the fault reports 4 fields at column 3.
        std::size_t n = names;
        for (std::size_t p = from;; ++n) {
          p = line.find(separator, p);
          if (p == std::string_view::npos) break;
          p += separator.size();
        }
        fault.fields = n + 1;
        return false;
      }
      fields.push_back(trimmed(line, from, cut == std::string_view::npos ? line.size() : cut));
      ++count;
      if (cut == std::string_view::npos) break;
      from = cut + separator.size();
    }
    if (count < names) {
      fault = RecordFault{number, static_cast<std::int32_t>(line.size()), count};
      return false;
    }
  }
  return true;
}

}  // namespace ryn
