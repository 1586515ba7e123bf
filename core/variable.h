// Variables and values: what the directives define and what expressions give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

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

/// The records in use, oldest first. Room for kMaxVars records is reserved
/// when the first is added (a run that defines none reserves nothing), so a
/// record found stays where it is until a deletion. Records are
/// added with `add` and removed with `remove` only, which keep an index by
/// name; what else uses `records` changes no name and no position.
struct VarTable {
  Vec<Variable> records;

  /// The newest record named `name`, or nullptr; one hash of the name.
  const Variable* find(std::string_view name) const { return index_.find(records, name); }
  Variable* find(std::string_view name) {
    return const_cast<Variable*>(std::as_const(*this).find(name));
  }
  /// Appends `var` as the newest record (the caller checks room and name).
  void add(Variable var);
  /// Removes the newest record named `name`, keeping the order of the others.
  void remove(std::string_view name);

  /// Writes what the file variables have buffered; reports nothing.
  void flush_files() noexcept;

  /// Makes this table hold copies of the integer and string variables of
  /// `from`, in its order; its file variables stay with it (a stream has one
  /// reader).
  void assign_values(const VarTable& from);

 private:
  NameIndex index_;
};

}  // namespace ryn
