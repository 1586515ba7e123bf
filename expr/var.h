// The variable table: every variable the directives define, one table for
// the whole run, searched newest first.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/run_state.h"
#include "core/variable.h"

namespace ryn {

/// The newest record named `name`, or nullptr.
inline Variable* var_find(const Context& cx, std::string_view name) {
  return cx.run->vars.find(name);
}
/// The variable named by the token text. None is the fault "'%s' is not a
/// valid function or variable": fatal, or inside an attempt a failed attempt.
Variable& var_named(Context& cx, bool attempt = false);
/// The fatal "'%s' is not a valid function or variable" for the name just
/// read, the token text; under -w noted with the name nearest to it within
/// two edits among the variables and `others` (the statement keywords where
/// a statement may begin).
[[noreturn]] void var_unknown(const Context& cx, std::span<const std::string_view> others = {});
/// The note text on `name`, which names no variable: the defined variable
/// nearest to it, else how the command line would define it. `named` puts
/// "no variable named 'NAME'" in front, for a message that does not say so.
std::string var_missing_note(const Context& cx, std::string_view name, bool named);
/// As var_named, and of type `type`, else the fault "Type mismatch: %s
/// expected" naming that type.
Variable& var_typed(Context& cx, VarType type, bool attempt = false);
/// How messages name a type: "integer", "string" or "file".
const char* var_type_name(VarType type);

/// Fatal unless a record named `name` could be added now: "Too many variables
/// defined" when the table is full, "Variable '%s' already defined" when the
/// name is taken.
void var_check_room(const Context& cx, std::string_view name);
/// Adds `sym` as the newest record, after the checks of var_check_room.
void var_define(const Context& cx, Variable sym);
/// As var_define for the integer or string `sym`, except that an integer or
/// string variable of its name takes its type and value in place; a file
/// variable of that name is still "Variable '%s' already defined".
void var_let(const Context& cx, Variable sym);
/// Removes the record named `name`, keeping the order of the others; an
/// absent name is ignored. A file is not closed here.
void var_delete(const Context& cx, std::string_view name);

/// Closes the files of all file variables, oldest first (at the end of a run);
/// a failing close is the fatal "I/O error".
void var_close_files(const Context& cx);

}  // namespace ryn
