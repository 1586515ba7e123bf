// The variable table's data.
#include "core/variable.h"

#include <cstdio>
#include <iterator>

namespace ryn {

namespace {

std::size_t name_hash(std::string_view name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

}  // namespace

std::size_t VarTable::slot_of(std::string_view name) const {
  // The slot that holds the newest record named `name`, or the free slot
  // where it would go.
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t k = name_hash(name) & mask;; k = (k + 1) & mask) {
    const std::uint32_t at = slots_[k];
    if (at == 0 || records[at - 1].name == name) return k;
  }
}

Variable* VarTable::find(std::string_view name) {
  if (indexed_ != records.size() || slots_.empty()) reindex();
  const std::uint32_t at = slots_[slot_of(name)];
  return at == 0 ? nullptr : &records[at - 1];
}

void VarTable::add(Variable var) {
  records.push_back(std::move(var));
  if (indexed_ + 1 != records.size() || 2 * records.size() > slots_.size()) {
    reindex();
    return;
  }
  slots_[slot_of(records.back().name)] = static_cast<std::uint32_t>(records.size());
  indexed_ = records.size();
}

void VarTable::remove(std::string_view name) {
  for (auto it = records.rbegin(); it != records.rend(); ++it) {
    if (it->name == name) {
      records.erase(std::next(it).base());
      reindex();
      return;
    }
  }
}

void VarTable::reindex() {
  std::size_t n = 64;
  while (n < 2 * records.size()) n *= 2;
  slots_.assign(n, 0);
  // Oldest first, so that of two records with one name the newer one stays.
  for (std::size_t k = 0; k < records.size(); ++k)
    slots_[slot_of(records[k].name)] = static_cast<std::uint32_t>(k + 1);
  indexed_ = records.size();
}

const Variable* VarTable::find(std::string_view name) const {
  // The index is brought up to date on the way; the records stay as they are.
  return const_cast<VarTable*>(this)->find(name);
}

void VarTable::flush_files() noexcept {
  for (Variable& var : records)
    if (var.type == VarType::File && var.file) std::fflush(var.file.get());
}

}  // namespace ryn
