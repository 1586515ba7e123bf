// A value that a statement prints (echo, a variable named alone): written
// to the output as data, escaped for where it lands.
#pragma once

#include <string_view>

#include "base/output.h"
#include "base/utf8.h"
#include "core/context.h"

namespace ryn {

/// Writes `value`, printed by a statement (`integer`: a value of integer
/// type), to the output of `cx`. Under -x a byte that XML does not allow is
/// the fatal "Byte 0x%02x is not allowed in XML" (under -u, U+FFFE and
/// U+FFFF "Character U+FFFE is not allowed in XML"). In text it goes out as it
/// stands, or under -E (in HTML and XML mode) escaped as `esc` escapes it;
/// inside a tag or raw text the writer of that place escapes it.
void markup_print(Context& cx, std::string_view value, bool integer);

/// markup_print under -x, -E or -a.
void markup_print_checked(Context& cx, std::string_view value, bool integer);

/// Writes `s` to `out` with its bytes 128-255 as numeric references, as the
/// text of a Latin-1 document goes out under -x, so that the XML is ASCII.
inline void markup_write_numeric(Output& out, std::string_view s) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) continue;
    out.write(s.substr(from, i - from));
    out.write(latin1_numeric_reference(c));
    from = i + 1;
  }
  out.write(s.substr(from));
}

inline void markup_print(Context& cx, std::string_view value, bool integer) {
  if (cx.mode.xml | cx.mode.escape_text | cx.mode.attributes) [[unlikely]]
    return markup_print_checked(cx, value, integer);
  cx.out->write(value);
}

}  // namespace ryn
