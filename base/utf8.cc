// The references of the bytes 128 to 255, and sequences cut short.
#include "base/utf8.h"

namespace ryn {

std::size_t utf8_length(const char* p, std::size_t n) {
  const auto b = [p](std::size_t k) { return static_cast<unsigned char>(p[k]); };
  const unsigned char c = b(0);
  std::size_t length;
  // The range of the second byte: narrower after E0, ED, F0 and F4, where
  // the full range would allow overlong forms, surrogates or too large a code point.
  unsigned char low = 0x80, high = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (n < length || b(1) < low || b(1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if ((b(k) & 0xC0) != 0x80) return 0;
  return length;
}

bool utf8_incomplete(const char* p, std::size_t n) {
  if (n == 0 || n >= 4) return false;
  // Completed with the lowest byte that each place allows, the bytes make a
  // sequence just when they are a well-formed start of one. Only the second
  // place depends on the lead byte.
  const unsigned char lead = static_cast<unsigned char>(p[0]);
  char full[4] = {p[0], lead == 0xE0 ? '\xA0' : lead == 0xF0 ? '\x90' : '\x80', '\x80', '\x80'};
  for (std::size_t k = 1; k < n; ++k) full[k] = p[k];
  const std::size_t length = utf8_length(full, 4);
  return length > n;
}

}  // namespace ryn
