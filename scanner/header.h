// Page headers: the `key: value` lines at the top of a file, and where the
// rest of it, its body, begins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/memory.h"

namespace ryn {

/// One line of a header: its key and its value, blanks around the value
/// taken off, the line (0-based) that holds them and the column where the
/// value begins.
struct HeaderField {
  std::string_view key;
  std::string_view value;
  std::int32_t line = 0;
  std::int32_t column = 0;
};

/// A header that cannot be read: where (0-based) and why, as the message
/// says it.
struct HeaderFault {
  std::int32_t line = 0;
  std::int32_t column = 0;
  const char* text = "";
};

/// Reads the header of a file's `bytes` into `fields` and sets `body` to
/// the offset where the body begins. A header is either the lines between a
/// first line `---` and the next line `---` (blank lines inside it are
/// passed over), or, when the first line has the form `key: value`, the
/// lines up to the first blank line or the end of the file; the body begins
/// behind the line that ends it. A key is a letter followed by letters,
/// digits, '_', '-' and '.', and right behind it a ':' that ends the line or
/// is followed by a blank. A file that begins otherwise has no header:
/// `body` is 0. Lines end in LF or CRLF. False, with `fault`, for a header
/// line that is not `key: value`, a key given twice, or a `---` never
/// closed.
bool header_split(std::string_view bytes, Vec<HeaderField>& fields, std::size_t& body,
                  HeaderFault& fault);

/// Where the body of `text` begins by header_split: the bytes of its header
/// with the line that ends it, or 0 for a text without a header and for one
/// whose header cannot be read (its lines are then text).
std::size_t page_header_length(std::string_view text);

}  // namespace ryn
