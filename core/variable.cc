// The variable table's data.
#include "core/variable.h"

#include <cstdio>

namespace ryn {

void VarTable::flush_files() noexcept {
  for (Variable& var : records)
    if (var.type == VarType::File && var.file) std::fflush(var.file.get());
}

}  // namespace ryn
