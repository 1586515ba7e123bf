// The variable table: every variable the directives define, one table for
// the whole run, searched newest first.
#pragma once

#include <cstdint>
#include <string_view>

#include "driver/memory.h"
#include "driver/output.h"

namespace ryn {

struct ryn_opt;

/// Type codes of a variable record (there is no code 2).
inline constexpr std::int32_t SYM_INTEGER = 0;
inline constexpr std::int32_t SYM_STRING = 1;
inline constexpr std::int32_t SYM_FILE = 3;

/// The table never holds more records than this.
inline constexpr std::int32_t VAR_MAX = 1024;

/// One variable, or the value an expression gave (then without a name).
struct ryn_sym {
  Str name;
  std::int32_t type = SYM_INTEGER;
  struct {
    std::int32_t i = 0;
    Str s;
    FilePtr f;
  } val;
};

/// The records in use, oldest first. Room for VAR_MAX records is reserved at
/// once, so a record found stays where it is until a deletion.
struct VarTable {
  VarTable() { records.reserve(VAR_MAX); }
  Vec<ryn_sym> records;
};

/// The newest record named `name`, or nullptr.
ryn_sym* var_find(const ryn_opt& opt, std::string_view name);
/// Fatal unless a record named `name` could be added now: "Too many variables
/// defined" when the table is full, "Variable '%s' already defined" when the
/// name is taken.
void var_check_room(const ryn_opt& opt, std::string_view name);
/// Adds `sym` as the newest record, after the checks of var_check_room.
void var_define(const ryn_opt& opt, ryn_sym sym);
/// Removes the record named `name`, keeping the order of the others; an
/// absent name is ignored. A file is not closed here.
void var_delete(const ryn_opt& opt, std::string_view name);

/// Closes the files of all file variables, oldest first (at the end of a run);
/// a failing close is the fatal "I/O error".
void var_close_files(const ryn_opt& opt);
/// Writes what the file variables have buffered; reports nothing.
void var_flush_files(VarTable& table) noexcept;

}  // namespace ryn
