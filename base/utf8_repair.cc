// The stage of -u in front of a file.
#include "base/utf8_repair.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/utf8.h"

namespace ryn {
namespace {
// The bytes of a take with references in them are handed on in pieces of
// this many.
constexpr std::size_t kConvertedSize = 64 * 1024;
}  // namespace

Utf8Repair::Utf8Repair(OutputSink& next, bool numeric)
    : next_(next), numeric_(numeric), converted_(static_cast<char*>(mem_alloc_uninit(kConvertedSize))) {}

Utf8Repair::~Utf8Repair() { mem_free(converted_); }

void Utf8Repair::take(std::string_view bytes) noexcept {
  std::size_t j = 0;
  if (carried_ != 0) {
    j = join(bytes, false);
    // Every byte taken waits with the ones before it.
    if (carried_ != 0) return hand_converted();
  }
  convert(bytes, j, converted_used_ != 0);
}

void Utf8Repair::finish() noexcept {
  if (carried_ == 0) return;
  join(std::string_view(), true);
  hand_converted();
}

std::size_t Utf8Repair::join(std::string_view bytes, bool last) noexcept {
  // The waiting bytes and up to four more decide each waiting byte: no
  // sequence is longer.
  char w[8];
  const std::size_t waiting = carried_;
  const std::size_t more = std::min<std::size_t>(bytes.size(), 4);
  std::memcpy(w, carry_, waiting);
  if (more != 0) std::memcpy(w + waiting, bytes.data(), more);
  const std::size_t n = waiting + more;
  carried_ = 0;
  std::size_t j = 0;
  while (j < waiting) {
    const unsigned char c = static_cast<unsigned char>(w[j]);
    if (const std::size_t k = utf8_length(w + j, n - j)) {
      put(w + j, k);
      j += k;
      continue;
    }
    if (!last && more == bytes.size() && utf8_incomplete(w + j, n - j)) {
      carried_ = n - j;
      std::memcpy(carry_, w + j, carried_);
      return bytes.size();
    }
    put_reference(c);
    ++j;
  }
  return j - waiting;
}

void Utf8Repair::convert(std::string_view bytes, std::size_t j, bool converted) noexcept {
  const char* p = bytes.data();
  const std::size_t n = bytes.size();
  // Bytes from `from` on are still to go; `kept` is where the bytes that
  // wait begin.
  std::size_t from = j;
  std::size_t kept = n;
  while (j < n) {
    // ASCII is skipped sixteen bytes at a time.
    while (n - j >= 16) {
      std::uint64_t w[2];
      std::memcpy(w, p + j, 16);
      if (((w[0] | w[1]) & 0x8080808080808080u) != 0) break;
      j += 16;
    }
    if (j == n) break;
    const unsigned char c = static_cast<unsigned char>(p[j]);
    if (c < 0x80) {
      ++j;
      continue;
    }
    if (const std::size_t k = utf8_length(p + j, n - j)) {
      j += k;
      continue;
    }
    if (utf8_incomplete(p + j, n - j)) {
      kept = j;
      break;
    }
    converted = true;
    put(p + from, j - from);
    put_reference(c);
    from = ++j;
  }
  if (!converted) {
    if (kept != from) next_.take(bytes.substr(from, kept - from));
  } else {
    put(p + from, kept - from);
    hand_converted();
  }
  // At most three bytes wait.
  carried_ = n - kept;
  if (carried_ != 0) std::memcpy(carry_, p + kept, carried_);
}

void Utf8Repair::put(const char* p, std::size_t n) noexcept {
  while (n > 0) {
    if (converted_used_ == kConvertedSize) hand_converted();
    const std::size_t k = std::min(n, kConvertedSize - converted_used_);
    std::memcpy(converted_ + converted_used_, p, k);
    converted_used_ += k;
    p += k;
    n -= k;
  }
}

void Utf8Repair::put_reference(unsigned char c) noexcept {
  const std::string_view ref = numeric_ ? utf8_numeric_reference(c) : utf8_reference(c);
  put(ref.data(), ref.size());
}

void Utf8Repair::hand_converted() noexcept {
  if (converted_used_ != 0) next_.take(std::string_view(converted_, converted_used_));
  converted_used_ = 0;
}

}  // namespace ryn
