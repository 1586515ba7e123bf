// Variables and values: what the directives define and what expressions give.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/file.h"
#include "base/memory.h"

namespace ryn {

/// What a value holds: an integer, a string, or (variables only) an open file.
enum class VarType { Integer, String, File };

/// The value an expression gave: an integer or a string.
struct Value {
  VarType type = VarType::Integer;
  std::int32_t i = 0;
  Str s;
};

/// A named variable; a file variable holds its open stream.
struct Variable : Value {
  Str name;
  FilePtr file;
};

/// The table never holds more records than this.
inline constexpr std::int32_t kMaxVars = 1024;

/// The records in use, oldest first. Room for kMaxVars records is reserved at
/// once, so a record found stays where it is until a deletion.
struct VarTable {
  VarTable() { records.reserve(kMaxVars); }
  Vec<Variable> records;

  /// The newest record named `name`, or nullptr.
  Variable* find(std::string_view name);
  const Variable* find(std::string_view name) const;

  /// Writes what the file variables have buffered; reports nothing.
  void flush_files() noexcept;
};

}  // namespace ryn
