// An index by name over a vector of records that each have a `name`: open
// addressing over a power-of-two number of slots, at most half full. Each
// slot holds a record's position plus one, or 0 when free.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/memory.h"

namespace ryn {

/// Which record a name stands for when several records share it.
enum class NameKeeps { First, Newest };

class NameIndex {
 public:
  /// The position of the record named `name`, or none.
  template <class Records>
  const auto* find(const Records& records, std::string_view name) const {
    using Record = typename Records::value_type;
    if (slots_.empty()) return static_cast<const Record*>(nullptr);
    const std::uint32_t at = slots_[slot_of(records, name)];
    return at == 0 ? static_cast<const Record*>(nullptr) : &records[at - 1];
  }

  /// Indexes the last record of `records`, just appended.
  template <class Records>
  void add(const Records& records, NameKeeps keeps) {
    if (2 * records.size() > slots_.size()) {
      rebuild(records, keeps);
      return;
    }
    const std::size_t k = slot_of(records, records.back().name);
    if (slots_[k] == 0 || keeps == NameKeeps::Newest)
      slots_[k] = static_cast<std::uint32_t>(records.size());
  }

  /// Indexes every record anew, oldest first.
  template <class Records>
  void rebuild(const Records& records, NameKeeps keeps) {
    std::size_t n = 64;
    while (n < 2 * records.size()) n *= 2;
    slots_.assign(n, 0);
    for (std::size_t k = 0; k < records.size(); ++k) {
      const std::size_t at = slot_of(records, records[k].name);
      if (slots_[at] == 0 || keeps == NameKeeps::Newest) slots_[at] = static_cast<std::uint32_t>(k + 1);
    }
  }

  void clear() { slots_.clear(); }

  /// Whether `a` and `b` hold the same bytes; short names are compared by
  /// whole words instead of a call.
  static bool same(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n > 16) return std::memcmp(a.data(), b.data(), n) == 0;
    if (n > 8)
      return load8(a.data()) == load8(b.data()) && load8(a.data() + n - 8) == load8(b.data() + n - 8);
    return tail(a.data(), n) == tail(b.data(), n);
  }

 private:
  static std::uint64_t load8(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
  }
  static std::uint32_t load4(const char* p) {
    std::uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
  }
  // Up to eight bytes of p[0, n) in one word: the first and last four, or
  // the first, middle and last byte, which together cover them all.
  static std::uint64_t tail(const char* p, std::size_t n) {
    if (n >= 4) return load4(p) | std::uint64_t{load4(p + n - 4)} << 32;
    if (n == 0) return 0;
    return static_cast<unsigned char>(p[0]) | std::uint64_t{static_cast<unsigned char>(p[n / 2])} << 8 |
           std::uint64_t{static_cast<unsigned char>(p[n - 1])} << 16;
  }

  // Names are hashed eight bytes at a time: most are a word or two long.
  // The last steps spread every byte over the low bits that pick the slot,
  // so that names differing in one digit (r1, r2, ...) do not cluster.
  static std::size_t hash(std::string_view name) {
    const char* p = name.data();
    std::size_t n = name.size();
    std::uint64_t h = 0x9e3779b97f4a7c15u ^ n;
    for (; n > 8; p += 8, n -= 8) h = (h ^ load8(p)) * 0xff51afd7ed558ccdu;
    h = (h ^ tail(p, n)) * 0xff51afd7ed558ccdu;
    h ^= h >> 32;
    h *= 0xc4ceb9fe1a85ec53u;
    h ^= h >> 29;
    return static_cast<std::size_t>(h);
  }

  // The slot that holds the record named `name`, or the free slot where it
  // would go.
  template <class Records>
  [[gnu::always_inline]] std::size_t slot_of(const Records& records, std::string_view name) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t k = hash(name) & mask;; k = (k + 1) & mask) {
      const std::uint32_t at = slots_[k];
      if (at == 0 || same(records[at - 1].name, name)) return k;
    }
  }

  Vec<std::uint32_t> slots_;
};

}  // namespace ryn
