// What integer and string evaluation share.
#include "expr/eval.h"

#include <string>

#include "expr/var.h"

namespace ryn {

namespace {

// The notes of expr_expected: the expression read as bytes from `from` on,
// literals and the indices of substrings passed over, names looked up. The
// type of the first operand is the expression's; "int", "string" and "#"
// make the operand after them of the type they give.
void expr_name_notes(const Context& cx, Cursor from, std::string_view set, NoteList& out) {
  const NoteState& notes = cx.run->notes;
  enum class Kind { None, Integer, String };
  Kind kind = Kind::None;
  // The operand after a conversion is not checked against the kind.
  bool converted = false;
  // The operand just begun: the kind it gives the expression when it is first.
  const auto operand = [&](Kind k) {
    if (kind == Kind::None) kind = k;
    converted = false;
  };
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
      const Variable* var = var_find(cx, name);
      if (var == nullptr && (name == "int" || name == "string" || name == "defined")) {
        operand(name == "string" ? Kind::String : Kind::Integer);
        converted = true;
        continue;
      }
      const NotePlace place = note_place(notes, cx.file_name, name_at);
      if (var == nullptr) {
        std::string text = message_format("no variable named '%s'", {name});
        const std::string near = note_nearest(name, [&cx](auto take) {
          for (const Variable& v : cx.run->vars.records) take(v.name);
        });
        if (!near.empty()) text += message_format("; did you mean '%s'?", {near});
        out.push_back(Note{place, std::move(text)});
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

void expr_expected(const Context& cx, std::string_view set) {
  fatal_noted(
      &cx, [&](NoteList& notes) { expr_name_notes(cx, cx.cursor, set, notes); },
      "Expression expected");
}

void expr_too_deep(const Context& cx) {
  fatal(&cx, "Expression nested too deeply: maximum is %i", kMaxExprDepth);
}

}  // namespace ryn
