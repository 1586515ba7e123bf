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
// by number. A byte that is no part of a UTF-8 sequence in a UTF-8 document
// (`stray`) is most likely a Windows-1252 character saved by another editor,
// which is what a browser takes the references of 128 to 159 for: those
// bytes become the reference of that character (`&#8364;` for 128), and the
// five that Windows-1252 leaves undefined the replacement character
// (`&#65533;`), so that no reference names a C1 control.
struct ReferenceTable {
  char text[128][8] = {};
  unsigned char size[128] = {};
  constexpr ReferenceTable(bool named, bool stray) {
    // The Windows-1252 characters of the bytes 128 to 159; 0 for undefined.
    constexpr int kWindows1252[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    for (int c = 128; c < 256; ++c) {
      int code = c;
      if (stray && c < 160) code = kWindows1252[c - 128] != 0 ? kWindows1252[c - 128] : 0xFFFD;
      number(c, code);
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
  // "&#" code ";", at most five digits (the table's rows hold eight bytes).
  constexpr void number(int c, int code) {
    char digits[5] = {};
    int n = 0;
    for (; code > 0; code /= 10) digits[n++] = static_cast<char>('0' + code % 10);
    char* t = text[c - 128];
    t[0] = '&';
    t[1] = '#';
    for (int k = 0; k < n; ++k) t[2 + k] = digits[n - 1 - k];
    t[2 + n] = ';';
    size[c - 128] = static_cast<unsigned char>(3 + n);
  }
  constexpr void name(int c, std::string_view ref) {
    for (std::size_t k = 0; k < ref.size(); ++k) text[c - 128][k] = ref[k];
    size[c - 128] = static_cast<unsigned char>(ref.size());
  }
};
// Each file that uses it has its own copy, reached without an indirection.
// Latin-1 documents: HTML and XML.
constexpr ReferenceTable kLatin1References(true, false);
constexpr ReferenceTable kNumericReferences(false, false);
// The stray bytes of UTF-8 documents: HTML and XML.
constexpr ReferenceTable kStrayReferences(true, true);
constexpr ReferenceTable kStrayNumericReferences(false, true);

/// The HTML character reference that stands for the byte `c` (128 to 255)
/// outside the UTF-8 sequences of a UTF-8 document: by name for a few
/// (`&eacute;`), the others by number, 128 to 159 read as Windows-1252
/// (`&#8364;`, `&#65533;` for the five it leaves undefined).
inline std::string_view utf8_reference(unsigned char c) {
  return std::string_view(kStrayReferences.text[c - 128], kStrayReferences.size[c - 128]);
}

/// The numeric reference for the byte `c` (128 to 255) of a Latin-1
/// document, as XML takes it (`&#233;`).
inline std::string_view latin1_numeric_reference(unsigned char c) {
  return std::string_view(kNumericReferences.text[c - 128], kNumericReferences.size[c - 128]);
}

/// utf8_reference by number alone, as XML, which names none, takes it
/// (`&#233;`, `&#8364;`).
inline std::string_view utf8_numeric_reference(unsigned char c) {
  return std::string_view(kStrayNumericReferences.text[c - 128], kStrayNumericReferences.size[c - 128]);
}

}  // namespace ryn
