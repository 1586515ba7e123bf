// The variable table's data.
#include "core/variable.h"

#include <cstdio>
#include <iterator>

namespace ryn {

void VarTable::add(Variable var) {
  records.push_back(std::move(var));
  if (indexed_ + 1 != records.size()) {
    reindex();
    return;
  }
  index_.add(records, NameKeeps::Newest);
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
  // Of two records with one name the newer one stays.
  index_.rebuild(records, NameKeeps::Newest);
  indexed_ = records.size();
}

void VarTable::flush_files() noexcept {
  for (Variable& var : records)
    if (var.type == VarType::File && var.file) std::fflush(var.file.get());
}

}  // namespace ryn
