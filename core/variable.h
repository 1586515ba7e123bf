// Variables and values: what the directives define and what expressions give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/file.h"
#include "base/memory.h"
#include "core/name_index.h"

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
/// once, so a record found stays where it is until a deletion. Records are
/// added with `add` and removed with `remove`, which keep an index by name.
struct VarTable {
  VarTable() { records.reserve(kMaxVars); }
  Vec<Variable> records;

  /// The newest record named `name`, or nullptr; one hash of the name.
  Variable* find(std::string_view name) {
    if (indexed_ != records.size()) reindex();
    return const_cast<Variable*>(index_.find(records, name));
  }
  const Variable* find(std::string_view name) const {
    // The index is brought up to date on the way; the records stay as they are.
    return const_cast<VarTable*>(this)->find(name);
  }
  /// Appends `var` as the newest record (the caller checks room and name).
  void add(Variable var);
  /// Removes the newest record named `name`, keeping the order of the others.
  void remove(std::string_view name);

  /// Writes what the file variables have buffered; reports nothing.
  void flush_files() noexcept;

 private:
  // The index is rebuilt from the records when they were changed behind it.
  void reindex();

  NameIndex index_;
  std::size_t indexed_ = 0;  // how many records the index covers
};

}  // namespace ryn
