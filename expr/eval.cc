// What integer and string evaluation share.
#include "expr/eval.h"

#include <algorithm>
#include <string>

#include "expr/var.h"

namespace ryn {

namespace {

enum class Kind { None, Integer, String };

// What the name after a prefix keyword is: an operand, any name at all (of
// "defined"), or a file variable (of "line" and "eof").
enum class After { Operand, AnyName, File };

// A keyword in front of an operand, where no variable of its name hides it:
// the type of what it gives, whether it converts the operand after it (so
// that operand's type is not checked), and what that operand is.
struct Prefix {
  std::string_view name;
  Kind gives;
  bool converts;
  After after;
};

constexpr Prefix kPrefixes[] = {
    {"int", Kind::Integer, true, After::Operand},
    {"string", Kind::String, true, After::Operand},
    {"esc", Kind::String, false, After::Operand},
    {"defined", Kind::Integer, false, After::AnyName},
    {"line", Kind::String, false, After::File},
    {"eof", Kind::Integer, false, After::File},
};

const Prefix* prefix_of(std::string_view name) {
  for (const Prefix& p : kPrefixes)
    if (p.name == name) return &p;
  return nullptr;
}

// The notes of expr_expected: the expression read as bytes from `from` on,
// literals and the indices of substrings passed over, names looked up. The
// type of the first operand is the expression's; "#" and the prefix
// keywords make the operand after them of the type they give.
void expr_name_notes(const Context& cx, Cursor from, std::string_view set, NoteList& out) {
  const NoteState& notes = cx.run->notes;
  Kind kind = Kind::None;
  // The operand after a conversion is not checked against the kind.
  bool converted = false;
  // The operand just begun: the kind it gives the expression when it is first.
  const auto operand = [&](Kind k) {
    if (kind == Kind::None) kind = k;
    converted = false;
  };
  After after = After::Operand;
  for (Cursor at = from; at.line < cx.lines; at = Cursor{at.line + 1, 0}) {
    const std::string_view l = cx.line(at.line);
    std::size_t i = static_cast<std::size_t>(at.column);
    std::size_t brackets = 0;
    while (i < l.size()) {
      const char c = l[i];
      if (c == '"' || c == '\'') {
        for (++i; i < l.size() && l[i] != c; ++i)
          if (l[i] == '\\') ++i;
        ++i;
        if (brackets == 0) operand(Kind::String);
        continue;
      }
      if (brackets == 0 && set.find(c) != std::string_view::npos) return;
      const unsigned char u = static_cast<unsigned char>(c);
      if (c == '[' || c == ']') {
        if (c == '[') ++brackets;
        else if (brackets > 0) --brackets;
        ++i;
        continue;
      }
      if (!token_is_name_char(u) || brackets > 0) {
        if (c == '#' && brackets == 0) {
          operand(Kind::Integer);
          converted = true;
        }
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < l.size() && token_is_name_char(static_cast<unsigned char>(l[j]))) ++j;
      const std::string_view name = l.substr(i, j - i);
      const Cursor name_at{at.line, static_cast<std::int32_t>(i)};
      i = j;
      if (u >= '0' && u <= '9') {
        operand(Kind::Integer);
        continue;
      }
      if (after == After::AnyName) {
        after = After::Operand;
        continue;
      }
      const Variable* var = var_find(cx, name);
      if (var == nullptr && after == After::Operand) {
        if (const Prefix* p = prefix_of(name)) {
          operand(p->gives);
          converted = p->converts;
          after = p->after;
          continue;
        }
      }
      if (after == After::File) {
        // The file of "line" or "eof": named, whatever its type here.
        after = After::Operand;
        if (var != nullptr) continue;
      }
      const NotePlace place = note_place(notes, cx.file_name, name_at);
      if (var == nullptr) {
        out.push_back(Note{place, var_missing_note(cx, name, true)});
        return;
      }
      const Kind k = var->type == VarType::Integer ? Kind::Integer : Kind::String;
      if (converted || kind == Kind::None || k == kind) {
        operand(k);
        continue;
      }
      out.push_back(Note{place, message_format(k == Kind::Integer
                                                   ? "'%s' is an integer; 'string %s' converts it"
                                                   : "'%s' is a string; 'int %s' converts it",
                                               {name, name})});
      return;
    }
  }
}

}  // namespace

const NotePlace* expr_data_named(const Context& cx, Cursor from, Cursor to, std::string_view set,
                                 std::string& name) {
  const NoteState& notes = cx.run->notes;
  if (notes.data_origins.empty()) return nullptr;
  std::size_t brackets = 0;
  for (Cursor at = from; at.line < cx.lines && at.line <= to.line; at = Cursor{at.line + 1, 0}) {
    const std::string_view l = cx.line(at.line);
    const std::size_t end =
        at.line == to.line ? std::min(l.size(), static_cast<std::size_t>(to.column)) : l.size();
    std::size_t i = static_cast<std::size_t>(at.column);
    while (i < end) {
      const char c = l[i];
      if (c == '"' || c == '\'') {
        for (++i; i < l.size() && l[i] != c; ++i)
          if (l[i] == '\\') ++i;
        ++i;
        continue;
      }
      if (brackets == 0 && set.find(c) != std::string_view::npos) return nullptr;
      if (c == '[') ++brackets;
      if (c == ']' && brackets > 0) --brackets;
      if (!token_is_name_char(static_cast<unsigned char>(c))) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < l.size() && token_is_name_char(static_cast<unsigned char>(l[j]))) ++j;
      const std::string_view n = l.substr(i, j - i);
      i = j;
      if (const auto o = notes.data_origins.find(n); o != notes.data_origins.end()) {
        name.assign(n);
        return &o->second;
      }
    }
  }
  return nullptr;
}

const NotePlace* expr_data_origin(const Context& cx, Cursor from) {
  const NoteState& notes = cx.run->notes;
  if (notes.data_read_now) return &notes.data_read;
  std::string name;
  return expr_data_named(cx, from, cx.cursor, "", name);
}

void expr_hide_fault(const Context& cx, std::string text) {
  HiddenFault& hidden = cx.run->notes.hidden;
  hidden.note = Note{note_place(cx.run->notes, cx.file_name, cx.cursor), std::move(text)};
  hidden.line = cx.cursor.line < cx.lines ? cx.line(cx.cursor.line).data() : nullptr;
  hidden.at = cx.cursor;
}

void expr_expected(const Context& cx, std::string_view set) {
  fatal_noted(
      &cx,
      [&](NoteList& notes) {
        expr_name_notes(cx, cx.cursor, set, notes);
        // A fault hidden in this text, behind the expression's start.
        const HiddenFault& hidden = cx.run->notes.hidden;
        const Cursor from = cx.cursor;
        const bool behind = hidden.at.line > from.line ||
                            (hidden.at.line == from.line && hidden.at.column >= from.column);
        if (notes.empty() && hidden.line != nullptr && behind && hidden.at.line < cx.lines &&
            cx.line(hidden.at.line).data() == hidden.line)
          notes.push_back(hidden.note);
        // Where a value in it read from a file came from.
        std::string name;
        if (const NotePlace* origin =
                expr_data_named(cx, from, Cursor{cx.lines, 0}, set, name))
          notes.push_back(note_data_read(name, *origin));
      },
      "Expression expected");
}

void expr_too_deep(const Context& cx) {
  fatal(&cx, "Expression nested too deeply: maximum is %i", kMaxExprDepth);
}

}  // namespace ryn
