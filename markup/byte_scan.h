// Scans for the bytes that end a run of text, sixteen bytes at a time where
// the machine has SSE2 and a machine word at a time elsewhere: the markup
// pass copies what lies between them in one write.
#pragma once

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ryn {
namespace byte_scan {

using Word = std::size_t;
inline constexpr Word kOnes = ~Word{0} / 255;  // 0x01 in every byte
inline constexpr Word kHighs = kOnes * 0x80;

inline Word load(const char* p) {
  Word w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

/// The high bit of each byte of `w` equal to `c` (and possibly of bytes
/// above such a byte; the lowest bit set is always exact).
inline Word equal(Word w, unsigned char c) {
  const Word x = w ^ (kOnes * c);
  return (x - kOnes) & ~x & kHighs;
}

/// The index of the byte whose high bit is the lowest one set in `mask`.
inline std::size_t first(Word mask) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  if constexpr (sizeof(Word) == 8)
    return static_cast<std::size_t>(__builtin_ctzll(static_cast<unsigned long long>(mask))) / 8;
  else
    return static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask))) / 8;
#else
  static_assert(sizeof(Word) == 0, "byte_scan::first assumes little-endian words");
  return 0;
#endif
}

#if defined(__SSE2__)
inline constexpr std::size_t kBlock = 16;
inline __m128i load_block(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline __m128i equal_block(__m128i v, char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); }
/// One bit for each of the 16 bytes whose lane is all ones in `m`.
inline unsigned bits(__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); }
#endif

}  // namespace byte_scan

/// The index of the first byte of p[i, n) that is '<' or above 127, or n.
inline std::size_t scan_html_text(const char* p, std::size_t i, std::size_t n) {
  using namespace byte_scan;
#if defined(__SSE2__)
  while (n - i >= kBlock) {
    const __m128i v = load_block(p + i);
    // The high bit of a lane is that of its byte: bytes above 127 show at once.
    const unsigned hit = bits(_mm_or_si128(equal_block(v, '<'), v));
    if (hit != 0) return i + static_cast<std::size_t>(__builtin_ctz(hit));
    i += kBlock;
  }
#endif
  while (n - i >= sizeof(Word)) {
    const Word w = load(p + i);
    const Word hit = equal(w, '<') | (w & kHighs);
    if (hit != 0) return i + first(hit);
    i += sizeof(Word);
  }
  while (i < n && p[i] != '<' && static_cast<unsigned char>(p[i]) < 128) ++i;
  return i;
}

/// The index of the first '>', '"' or '\'' in p[i, n), or n.
inline std::size_t scan_tag_rest(const char* p, std::size_t i, std::size_t n) {
  using namespace byte_scan;
#if defined(__SSE2__)
  while (n - i >= kBlock) {
    const __m128i v = load_block(p + i);
    const unsigned hit = bits(_mm_or_si128(_mm_or_si128(equal_block(v, '>'), equal_block(v, '"')),
                                           equal_block(v, '\'')));
    if (hit != 0) return i + static_cast<std::size_t>(__builtin_ctz(hit));
    i += kBlock;
  }
#endif
  while (n - i >= sizeof(Word)) {
    const Word w = load(p + i);
    const Word hit = equal(w, '>') | equal(w, '"') | equal(w, '\'');
    if (hit != 0) return i + first(hit);
    i += sizeof(Word);
  }
  while (i < n && p[i] != '>' && p[i] != '"' && p[i] != '\'') ++i;
  return i;
}

/// The index of the first byte `c` in p[i, n), or n.
inline std::size_t scan_byte(const char* p, std::size_t i, std::size_t n, char c) {
  using namespace byte_scan;
  const auto u = static_cast<unsigned char>(c);
#if defined(__SSE2__)
  while (n - i >= kBlock) {
    const unsigned hit = bits(equal_block(load_block(p + i), c));
    if (hit != 0) return i + static_cast<std::size_t>(__builtin_ctz(hit));
    i += kBlock;
  }
#endif
  while (n - i >= sizeof(Word)) {
    const Word hit = equal(load(p + i), u);
    if (hit != 0) return i + first(hit);
    i += sizeof(Word);
  }
  while (i < n && p[i] != c) ++i;
  return i;
}

}  // namespace ryn
