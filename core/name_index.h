// An index by name over a vector of records that each have a `name`: open
// addressing over a power-of-two number of slots, at most half full. Each
// slot holds a record's position plus one, or 0 when free.
#pragma once

#include <cstddef>
#include <cstdint>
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

 private:
  static std::size_t hash(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
  }

  // Names are short: compared in place rather than through a library call.
  static bool same(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
      if (a[k] != b[k]) return false;
    return true;
  }

  // The slot that holds the record named `name`, or the free slot where it
  // would go.
  template <class Records>
  std::size_t slot_of(const Records& records, std::string_view name) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t k = hash(name) & mask;; k = (k + 1) & mask) {
      const std::uint32_t at = slots_[k];
      if (at == 0 || same(records[at - 1].name, name)) return k;
    }
  }

  Vec<std::uint32_t> slots_;
};

}  // namespace ryn
