// UTF-8 sequences as -u reads them, and the character references that take
// the place of the bytes 128 to 255 outside them.
#pragma once

#include <cstddef>
#include <string_view>

namespace ryn {

/// The length of the well-formed UTF-8 sequence that begins with the byte
/// p[0] (128 or more) among the `n` bytes given: 2 to 4, or 0 when the bytes
/// there are no such sequence (a lone continuation byte, an overlong form, a
/// surrogate, a code point past U+10FFFF, a sequence cut short).
/// Out of line: only bytes of 128 and more reach it, and inlined it would
/// crowd the loops that copy plain text.
std::size_t utf8_length(const char* p, std::size_t n);

/// Whether the `n` bytes p[0..n), the first 128 or more, are the start of a
/// well-formed sequence that more bytes could complete: fewer bytes than it
/// needs, each of them what it allows there.
bool utf8_incomplete(const char* p, std::size_t n);

// The character references of the bytes 128 to 255 (ISO 8859-1): for HTML a
// few by name, the others by number; for XML, which names none of them, all
// by number.
struct ReferenceTable {
  char text[128][8] = {};
  unsigned char size[128] = {};
  constexpr explicit ReferenceTable(bool named) {
    for (int c = 128; c < 256; ++c) {
      char* t = text[c - 128];
      t[0] = '&';
      t[1] = '#';
      t[2] = static_cast<char>('0' + c / 100);
      t[3] = static_cast<char>('0' + c / 10 % 10);
      t[4] = static_cast<char>('0' + c % 10);
      t[5] = ';';
      size[c - 128] = 6;
    }
    if (!named) return;
    name(0xA3, "&pound;");
    name(0xA7, "&sect;");
    name(0xB0, "&deg;");
    name(0xE0, "&agrave;");
    name(0xE7, "&ccedil;");
    name(0xE8, "&egrave;");
    name(0xE9, "&eacute;");
    name(0xEC, "&igrave;");
    name(0xF2, "&ograve;");
    name(0xF9, "&ugrave;");
  }
  constexpr void name(int c, std::string_view ref) {
    for (std::size_t k = 0; k < ref.size(); ++k) text[c - 128][k] = ref[k];
    size[c - 128] = static_cast<unsigned char>(ref.size());
  }
};
// Each file that uses it has its own copy, reached without an indirection.
constexpr ReferenceTable kUtf8References(true);
constexpr ReferenceTable kNumericReferences(false);

/// The HTML character reference that stands for the byte `c` (128 to 255)
/// read as ISO 8859-1: a few by name (`&eacute;`), the others by number
/// (`&#228;`).
inline std::string_view utf8_reference(unsigned char c) {
  return std::string_view(kUtf8References.text[c - 128], kUtf8References.size[c - 128]);
}

/// The numeric character reference of the byte `c` (128 to 255) read as
/// ISO 8859-1 (`&#233;`), as XML, which names none, takes it.
inline std::string_view utf8_numeric_reference(unsigned char c) {
  return std::string_view(kNumericReferences.text[c - 128], kNumericReferences.size[c - 128]);
}

}  // namespace ryn
