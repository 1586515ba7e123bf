// The directive dispatcher and the statements of a group, the inclusions aside.
#include "markup/pass.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "base/output.h"
#include "base/scope_exit.h"
#include "core/depends.h"
#include "core/diag.h"
#include "core/files.h"
#include "core/run_state.h"
#include "directives/cond.h"
#include "directives/confine.h"
#include "directives/include.h"
#include "directives/page.h"
#include "expr/eval.h"
#include "expr/int_expr.h"
#include "expr/str_expr.h"
#include "expr/var.h"
#include "markup/print.h"
#include "markup/statement.h"
#include "scanner/token.h"

namespace ryn {
namespace {

bool dire_assign(Context& cx, Variable& var);
void dire_echo(Context& cx);
void dire_raw(Context& cx);
void dire_inc(Context& cx);
void dire_dec(Context& cx);
void dire_open(Context& cx);
void dire_close(Context& cx);
void dire_var(Context& cx);
void dire_let(Context& cx);
void dire_split(Context& cx);

// The statements, in the order the note on a misspelt keyword weighs them.
constexpr Statement kStatements[] = {
    {"dec", dire_dec},
    {"close", dire_close},
    {"echo", dire_echo},
    {"inc", dire_inc},
    {"inbody", dire_inbody},
    {"inryn", dire_inryn},
    {"inhtml", dire_inhtml},
    {"intext", dire_intext},
    {"open", dire_open},
    {"var", dire_var},
    {"if", dire_if, SectionEffect::Opens, SectionKind::If},
    {"elif", dire_elif, SectionEffect::Continues},
    {"else", dire_else, SectionEffect::Continues},
    {"end", dire_end, SectionEffect::Closes},
    {"while", dire_while, SectionEffect::Opens, SectionKind::While},
    {"let", dire_let},
    {"split", dire_split},
    {"inmd", dire_inmd},
    {"inmdbody", dire_inmdbody},
    {"mdecho", dire_mdecho},
    {"raw", dire_raw},
    {"for", dire_for, SectionEffect::Opens, SectionKind::For},
    {"format", dire_format},
    {"header", dire_header},
    {"output", dire_output},
};

void print_int(Context& cx, std::int32_t v) { markup_print(cx, std::to_string(v), true); }

// The integer variable named by the token that follows, for inc and dec;
// the token after the name is read.
Variable& dire_counter(Context& cx) {
  token_expect(TK_NAME, cx);
  Variable& var = var_typed(cx, VarType::Integer);
  token_get(cx);
  return var;
}

// Writes `s` and a line feed to a file variable; a failed write is not reported.
void file_put_line(Variable& file, const Str& s) {
  std::FILE* f = file.file.get();
  std::fwrite(s.data(), 1, s.size(), f);
  std::fputc('\n', f);
}

// The part of a string variable's value from position `r.first` through
// `r.last` (counted from 1) replaced by `text`.
void replace_range(Variable& sym, const Range& r, const Str& text) {
  Str& value = sym.s;
  const std::size_t first = static_cast<std::size_t>(r.first - 1);
  const std::size_t count = static_cast<std::size_t>(r.last) - first;
  mem_check_length(value.size() - count + text.size());
  // In place: a long string that takes many replacements is not copied
  // into a fresh block each time.
  value.replace(first, count, text);
}

// The token after a variable's name. '=' and '[' are read from the line
// where a token follows them there (see token_line_has_more), the token text
// left as it was: the expression or range behind them is read before the
// token text is looked at. Anything else is read as a token.
int dire_after_name(Context& cx) {
  std::string_view l;
  const std::size_t i = token_line_start(cx, l);
  if (i != std::string_view::npos && (l[i] == '=' || l[i] == '[') && token_line_has_more(l, i + 1)) {
    cx.cursor.column = static_cast<std::int32_t>(i + 1);
    return l[i];
  }
  return token_get(cx);
}

// The variable or keyword named at the cursor, taken from the line where a
// token follows the name there: what runs the statement reads on from behind
// the name before it looks at the token text. False, with nothing read, for
// anything else, which is read as a token.
bool dire_statement_name(Context& cx, Variable*& sym, const Statement*& k) {
  std::string_view l;
  const std::size_t i = token_line_start(cx, l);
  if (i == std::string_view::npos) return false;
  const std::size_t j = token_line_name_end(l, i);
  if (j == std::string_view::npos) return false;
  const std::string_view name = l.substr(i, j - i);
  // Variables first: a variable named like a keyword hides the keyword.
  sym = var_find(cx, name);
  if (sym == nullptr) {
    k = statement_find(name);
    if (k == nullptr) return false;
  }
  cx.cursor.column = static_cast<std::int32_t>(j);
  return true;
}

// The keywords, for the note on a misspelt one.
constexpr auto dire_names = [] {
  std::array<std::string_view, std::size(kStatements)> names{};
  for (std::size_t k = 0; k < names.size(); ++k) names[k] = kStatements[k].keyword;
  return names;
}();

// A statement that begins with a name that is neither a variable nor a
// keyword. Followed by the end of the statement or an assignment, the name
// stands where a variable would be printed or set, and under -w it is noted
// as a variable; followed by anything else, as a misspelt keyword.
[[noreturn, gnu::noinline]] void dire_unknown(const Context& cx) {
  for (Cursor at = cx.cursor; at.line < cx.lines; at = Cursor{at.line + 1, 0}) {
    const std::string_view l = cx.line(at.line);
    auto i = static_cast<std::size_t>(at.column);
    while (i < l.size() && token_is_space(static_cast<unsigned char>(l[i]))) ++i;
    if (i == l.size()) continue;
    if (std::string_view(";>=[").find(l[i]) != std::string_view::npos) var_unknown(cx);
    break;
  }
  var_unknown(cx, dire_names);
}

// Under -w, the note that every message of the rest of the group gets once
// a comment ran over a '>': the comment ends at its line end, not
// at that '>', so the group goes on behind it.
// The comment's '!' was just read; true once the note is given, to be
// taken back at the group's end.
[[gnu::noinline]] bool dire_comment_took_gt(const Context& cx) {
  const Cursor bang{cx.cursor.line, cx.cursor.column - 1};
  if (bang.line >= cx.lines || cx.line(bang.line).find('>', static_cast<std::size_t>(bang.column)) ==
                                   std::string_view::npos)
    return false;
  NoteState& notes = cx.run->notes;
  notes.reading.push_back(
      ReadingNote{notes.frames.size(),
                  Note{note_place(notes, cx.file_name, bang),
                       "the comment here runs to the end of its line, '>' included"}});
  return true;
}

// Under -w, after the statement that begins with the variable `v`: unless
// it printed `v` (`printed`), it assigned `v`, which forgets where its old
// value came from and takes the line read from a file while the new one was
// read.
[[gnu::noinline]] void note_assigned(const Context& cx, const Variable& v, bool printed) {
  NoteState& notes = cx.run->notes;
  if (!printed) note_data_set(notes, v.name, notes.data_read_now ? &notes.data_read : nullptr);
  notes.data_read_now = false;
}

// Under -w, a statement begins: its first name (a keyword or a variable)
// ends at the cursor, on its line. No fault an attempt hid before it is its.
[[gnu::noinline]] void note_statement(const Context& cx, std::string_view name) {
  NoteState& notes = cx.run->notes;
  notes.statement_at =
      Cursor{cx.cursor.line, cx.cursor.column - static_cast<std::int32_t>(name.size())};
  notes.hidden.line = nullptr;
}

}  // namespace

const Statement* statement_find(std::string_view keyword) {
  // The length and the first byte rule out all but one at once.
  for (const Statement& k : kStatements)
    if (k.keyword.size() == keyword.size() && k.keyword[0] == keyword[0] && k.keyword == keyword)
      return &k;
  return nullptr;
}

void pass_directive_group(Context& cx) {
  // Under -w, whether this group gave the note on a comment that took a '>'
  // meant to end it, which it takes back at its end. A fatal error ends
  // the run; no failed attempt leaves a group.
  bool comment_noted = false;
  for (;;) {
    Variable* sym = nullptr;
    const Statement* k = nullptr;
    if (!dire_statement_name(cx, sym, k)) {
      const int t = token_get(cx);
      if (t == '!') {
        // A comment runs to the end of its line.
        if (cx.run->notes.on && !comment_noted) [[unlikely]]
          comment_noted = dire_comment_took_gt(cx);
        int c;
        do {
          c = token_getc(cx);
        } while (c != '\n' && c != TK_END);
        continue;
      }
      if (t == ';') continue;
      if (t == '>') break;
      if (t != TK_NAME) fatal(&cx, "Name expected instead of '%s'", token_text(cx));
      // Variables first: a variable named like a keyword hides the keyword.
      sym = var_find(cx, token_text(cx));
      if (sym == nullptr) {
        k = statement_find(token_text(cx));
        if (k == nullptr) dire_unknown(cx);
      }
    }
    if (sym != nullptr) {
      const bool printed = dire_assign(cx, *sym);
      if (cx.run->notes.on) [[unlikely]]
        note_assigned(cx, *sym, printed);
      break;
    }
    if (cx.run->notes.on) [[unlikely]]
      note_statement(cx, k->keyword);
    k->run(cx);
    if (cx.run->notes.on) [[unlikely]]
      cx.run->notes.data_read_now = false;
    const char c = token_first(cx);
    if (c == ';') continue;
    if (c == '>') break;
    fatal(&cx, "'>' expected instead of '%s'", token_text(cx));
  }
  if (comment_noted) [[unlikely]]
    cx.run->notes.reading.pop_back();
}

namespace {

bool dire_assign(Context& cx, Variable& sym) {
  const int t = dire_after_name(cx);
  if (t == ';' || t == '>') {
    switch (sym.type) {
      case VarType::Integer:
        print_int(cx, sym.i);
        return true;
      case VarType::String:
        markup_print(cx, sym.s, false);
        return true;
      case VarType::File: {
        RYN_ASSERT(cx.run, sym.file != NULL, "dire");
        output_flush(cx);
        std::FILE* f = sym.file.get();
        Str line;
        for (int c = std::getc(f); c != EOF; c = std::getc(f)) {
          mem_check_length(line.size() + 1);
          line.push_back(static_cast<char>(c));
          if (c == '\n') break;
        }
        if (cx.run->notes.on) [[unlikely]]
          note_line_read(cx.run->notes, sym.name, !line.empty(),
                         !line.empty() && line.back() == '\n');
        markup_print(cx, line, false);
        return true;
      }
      default:
        RYN_ASSERT(cx.run, 0, "dire");
    }
  }
  if (t == '=') {
    switch (sym.type) {
      case VarType::Integer:
        sym.i = int_eval(cx, ";>");
        return false;
      case VarType::String:
        sym.s = str_eval(cx, ";>");
        return false;
      case VarType::File:
        RYN_ASSERT(cx.run, sym.file != NULL, "dire");
        output_flush(cx);
        do {
          file_put_line(sym, str_eval(cx, ",;>"));
        } while (token_first(cx) == ',');
        return false;
      default:
        RYN_ASSERT(cx.run, 0, "dire");
    }
  }
  if (t == '[') {
    fatal_if(&cx, sym.type != VarType::String, "Type mismatch: %s expected", var_type_name(VarType::String));
    const std::size_t length = sym.s.size();
    const Range r = range_eval(cx);
    token_expect('=', cx);
    const Str text = str_eval(cx, ";>");
    fatal_if(&cx, static_cast<std::size_t>(r.last) > length, "String index out of range: %i",
                 r.last);
    replace_range(sym, r, text);
    return false;
  }
  fatal(&cx, "'>' expected instead of '%s'", token_text(cx));
}

void dire_echo(Context& cx) {
  Output& out = *cx.out;
  for (;;) {
    const Value v = value_eval(cx, ",;>");
    if (v.type == VarType::Integer)
      print_int(cx, v.i);
    else if (v.type == VarType::String)
      markup_print(cx, v.s, false);
    else
      RYN_ASSERT(cx.run, 0, "dire");
    if (token_first(cx) != ',') return;
    // A reference is markup, which a value inside a tag or raw text cannot hold.
    out.write(cx.mode.html && !cx.mode.xml && cx.place.is(PlaceKind::Text) ? "&nbsp;" : " ");
  }
}

// echo, with what it prints written as it stands wherever it lands: no
// escaping inside a tag, raw text or under -E, no check between attributes,
// and in an actual parameter markup that the body reads again. What the
// writers downstream hold is handed on before and after, so that only the
// bytes of these values are taken as raw.
void dire_raw(Context& cx) {
  Output& out = *cx.out;
  if (!out.flush()) fatal(&cx, "I/O error");
  cx.print_raw = true;
  const ScopeExit back([&cx] { cx.print_raw = false; });
  dire_echo(cx);
  if (!out.flush()) fatal(&cx, "I/O error");
}

void dire_inc(Context& cx) {
  Variable& sym = dire_counter(cx);
  sym.i = static_cast<std::int32_t>(static_cast<std::uint32_t>(sym.i) + 1u);
}

void dire_dec(Context& cx) {
  Variable& sym = dire_counter(cx);
  sym.i = static_cast<std::int32_t>(static_cast<std::uint32_t>(sym.i) - 1u);
}

void dire_open(Context& cx) {
  token_expect(TK_NAME, cx);
  Str name = token_text(cx);
  token_expect('=', cx);
  const Str path = str_eval(cx, ",");
  const Str mode = str_eval(cx, ";>");
  const char* m = nullptr;
  if (mode == "r" || mode == "R")
    m = "r";
  else if (mode == "w" || mode == "W")
    m = "w";
  else if (mode == "a" || mode == "A")
    m = "a";
  if (m == nullptr) fatal(&cx, "Invalid file mode (r/w allowed): %s", mode);
  // The name is checked before the file is opened, so that a refused
  // statement has not already emptied a file opened for writing.
  var_check_room(cx, name);
  output_flush(cx);
  Variable sym;
  sym.name = std::move(name);
  sym.type = VarType::File;
  if (m[0] == 'r') dep_read(cx, path);
  if (cx.run->notes.on && m[0] == 'r') [[unlikely]]
    note_file_opened(cx.run->notes, sym.name, path);
  struct stat st;
  sym.file = cx.run->confined ? confine_open(cx, path, m, &st) : file_open(&cx, path, m, &st);
  if (m[0] != 'r') cx.run->file_cache.writing(st);
  var_define(cx, std::move(sym));
}

void dire_close(Context& cx) {
  token_expect(TK_NAME, cx);
  Variable& var = var_typed(cx, VarType::File);
  output_flush(cx);
  file_close(&cx, var.file);
  const Str name = var.name;
  if (cx.run->notes.on) [[unlikely]]
    if (const auto f = cx.run->notes.data_files.find(std::string_view(name));
        f != cx.run->notes.data_files.end())
      cx.run->notes.data_files.erase(f);
  var_delete(cx, name);
  token_get(cx);
}

// `name = value {, name = value}`, each value by value_eval and given to
// `define` before the next one is read.
void dire_definitions(Context& cx, void (*define)(const Context&, Variable)) {
  do {
    token_expect(TK_NAME, cx);
    Str name = token_text(cx);
    token_expect('=', cx);
    const Cursor from = cx.cursor;
    if (cx.run->notes.on) [[unlikely]]
      cx.run->notes.data_read_now = false;
    Variable var;
    static_cast<Value&>(var) = value_eval(cx, ",;>");
    if (cx.run->notes.on) [[unlikely]]
      note_data_set(cx.run->notes, name, expr_data_origin(cx, from));
    var.name = std::move(name);
    define(cx, std::move(var));
  } while (token_first(cx) == ',');
}

void dire_var(Context& cx) { dire_definitions(cx, var_define); }

void dire_let(Context& cx) { dire_definitions(cx, var_let); }

// split value, separator, name {, name}: the value cut at each separator,
// left to right, the pieces given to the names in order as let gives them;
// the last name takes the rest, separators and all, and names left over
// take the empty string.
void dire_split(Context& cx) {
  const Cursor value_at = cx.cursor;
  const Str value = str_eval(cx, ",");
  // Under -w, the line of a file the value was read from, which every piece
  // comes from.
  std::optional<NotePlace> origin;
  if (cx.run->notes.on) [[unlikely]]
    if (const NotePlace* o = expr_data_origin(cx, value_at)) origin = *o;
  const Str separator = str_eval(cx, ",");
  if (separator.empty()) fatal(&cx, "Empty separator");
  constexpr std::size_t kNone = Str::npos;
  std::size_t from = 0;  // where the rest begins; kNone once it is given out
  do {
    // The document ends behind a ',': the group's reader reports the '>' it
    // lacks (the token text still holds the ',', which must not read as one
    // more round).
    if (token_expect(TK_NAME, cx) == TK_END) return;
    Variable var;
    var.name = token_text(cx);
    var.type = VarType::String;
    const bool last = token_get(cx) != ',';
    if (from != kNone) {
      const std::size_t at = last ? kNone : value.find(separator, from);
      const std::size_t end = at == kNone ? value.size() : at;
      var.s.assign(value.data() + from, end - from);
      from = at == kNone ? kNone : at + separator.size();
    }
    if (cx.run->notes.on) [[unlikely]]
      note_data_set(cx.run->notes, var.name, origin ? &*origin : nullptr);
    var_let(cx, std::move(var));
  } while (token_first(cx) == ',');
}

}  // namespace

}  // namespace ryn
