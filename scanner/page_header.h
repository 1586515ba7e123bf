// The header at the top of a page: lines `key: value` that tell about the
// page (its title, its date) and are not part of its text.
#pragma once

#include <cstddef>
#include <string_view>

namespace ryn {

/// The number of bytes that the header at the start of `text` takes,
/// together with the line that ends it; 0 when `text` begins with none. A
/// header is either the lines between a first line `---` and the next line
/// `---`, or lines `key: value` up to the first blank line or the end of the
/// text, each key a letter followed by letters, digits, '_' or '-' and right
/// behind it a ':' that ends the line or is followed by a blank. A line end
/// is LF or CR LF.
std::size_t page_header_length(std::string_view text);

}  // namespace ryn
