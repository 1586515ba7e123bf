// The variable table.
#include "expr/var.h"

#include <cstdio>

#include "core/context.h"
#include "core/diag.h"
#include "core/files.h"
#include "core/run_state.h"
#include "expr/eval.h"
#include "scanner/token.h"

namespace ryn {

// Finds, defines, assigns and removes variables in the run's one table, cx.run->vars, and words
// the messages for unknown names. var_named looks up the token text, so no further token may be
// read before it is called; var_typed adds a type check. An unknown name throws AttemptFailed
// inside an attempt and is fatal otherwise. New records pass var_check_room first, and var_let
// falls back on var_define where it cannot assign in place.
Variable& var_named(Context& cx, bool attempt) {
  Variable* var = var_find(cx, token_text(cx));
  if (var == nullptr) {
    if (attempt) throw AttemptFailed{};
    var_unknown(cx);
  }
  return *var;
}

void var_unknown(const Context& cx, std::span<const std::string_view> others) {
  const Str& name = token_text(cx);
  fatal_noted(
      &cx,
      [&](NoteList& notes) {
        // The name ends at the cursor, on its line.
        const Cursor at{cx.cursor.line, cx.cursor.column - static_cast<std::int32_t>(name.size())};
        // With the cursor at column 12 behind a name of 5 bytes, the note points at column 7.
        const NotePlace place = note_place(cx.run->notes, cx.file_name, at);
        if (!others.empty()) {
          // A misspelt keyword where a statement begins; the nearest of the
          // variables and the keywords.
          const std::string near = note_nearest(name, [&](auto take) {
            for (const Variable& v : cx.run->vars.records) take(v.name);
            for (const std::string_view k : others) take(k);
          });
          if (!near.empty())
            notes.push_back(Note{place, message_format("did you mean '%s'?", {near})});
          // Where keywords were passed, a name near to nothing gets no note; the -D hint is left
          // to the other case.
          return;
        }
        notes.push_back(Note{place, var_missing_note(cx, name, false)});
      },
      "'%s' is not a valid function or variable", name);
}

std::string var_missing_note(const Context& cx, std::string_view name, bool named) {
  std::string text;
  if (named) message_append(text, "no variable named '%s'; ", {name});
  const std::string near = note_nearest(name, [&](auto take) {
    for (const Variable& v : cx.run->vars.records) take(v.name);
  });
  if (!near.empty())
    message_append(text, "did you mean '%s'?", {near});
  else
    message_append(text, "it could be defined with -D %s=...", {name});
  return text;
}

Variable& var_typed(Context& cx, VarType type, bool attempt) {
  Variable& var = var_named(cx, attempt);
  if (var.type != type) expr_fault(cx, attempt, "Type mismatch: %s expected", var_type_name(type));
  return var;
}

const char* var_type_name(VarType type) {
  switch (type) {
    case VarType::Integer: return "integer";
    case VarType::String: return "string";
    case VarType::File: return "file";
  }
  return "";
}

void var_check_room(const Context& cx, std::string_view name) {
  // Tested before the record is added, hence >=: a table of kMaxVars - 1 records takes one more, a
  // table of kMaxVars none.
  fatal_if(&cx, cx.run->vars.records.size() >= static_cast<std::size_t>(kMaxVars),
               "Too many variables defined: maximum is %i", kMaxVars);
  fatal_if(&cx, var_find(cx, name) != nullptr, "Variable '%s' already defined", name);
}

void var_define(const Context& cx, Variable sym) {
  var_check_room(cx, sym.name);
  cx.run->vars.add(std::move(sym));
}

void var_let(const Context& cx, Variable sym) {
  Variable* old = var_find(cx, sym.name);
  // For an old file variable var_define ends in a fatal error, so its file is not overwritten.
  if (old == nullptr || old->type == VarType::File) {
    var_define(cx, std::move(sym));
    return;
  }
  // The record keeps its name and its place in the search order. Both i and s are replaced
  // whatever the type, so no old value lingers.
  old->type = sym.type;
  old->i = sym.i;
  old->s = std::move(sym.s);
}

void var_delete(const Context& cx, std::string_view name) { cx.run->vars.remove(name); }

void var_close_files(const Context& cx) {
  // File variables that hold no file are skipped.
  for (Variable& sym : cx.run->vars.records)
    if (sym.type == VarType::File && sym.file) file_close(&cx, sym.file);
}


}  // namespace ryn
