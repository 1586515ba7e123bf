// The variable table's data.
#include "core/variable.h"

#include <cstdio>

namespace ryn {

Variable* VarTable::find(std::string_view name) {
  for (auto it = records.rbegin(); it != records.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

const Variable* VarTable::find(std::string_view name) const {
  return const_cast<VarTable*>(this)->find(name);
}

void VarTable::flush_files() noexcept {
  for (Variable& var : records)
    if (var.type == VarType::File && var.file) std::fflush(var.file.get());
}

}  // namespace ryn
