// The variable table's data.
#include "core/variable.h"

#include <cstdio>

namespace ryn {

void VarTable::add(Variable var) {
  if (records.capacity() == 0) records.reserve(kMaxVars);
  records.push_back(std::move(var));
  index_.add(records, NameKeeps::Newest);
}

void VarTable::remove(std::string_view name) {
  const Variable* newest = find(name);
  if (newest == nullptr) return;
  // The pointer's distance from the start is the record's position. The records behind it move
  // down by one, so the index is rebuilt whole.
  records.erase(records.begin() + (newest - records.data()));
  // Of two records left with one name the newer one stays.
  index_.rebuild(records, NameKeeps::Newest);
}

void VarTable::flush_files() noexcept {
  for (Variable& var : records)
    if (var.type == VarType::File && var.file) std::fflush(var.file.get());
}

void VarTable::assign_values(const VarTable& from) {
  // `from` must be another table, as this would empty it before the copy.
  records.clear();
  index_.rebuild(records, NameKeeps::Newest);
  for (const Variable& var : from.records) {
    if (var.type == VarType::File) continue;
    Variable copy;
    copy.type = var.type;
    copy.i = var.i;
    copy.s = var.s;
    copy.name = var.name;
    // Adding oldest first lets the newest of equal names win here as in `from`.
    add(std::move(copy));
  }
}

}  // namespace ryn
