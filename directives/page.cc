// Dates, page headers and the outputs of a document after its first.
#include "directives/page.h"

#include <sys/stat.h>

#include <string>

#include "base/date.h"
#include "base/output.h"
#include "core/depends.h"
#include "core/diag.h"
#include "core/files.h"
#include "core/run_state.h"
#include "directives/confine.h"
#include "directives/data.h"
#include "directives/loop.h"
#include "expr/str_expr.h"
#include "expr/var.h"
#include "markup/tags.h"
#include "scanner/token.h"

namespace ryn {
namespace {

// Under -w, where a value that a statement refuses came from, when a loop
// open around it gave it in this round: its place in the data file or the
// header, innermost loop first.
void note_loop_value(const Context& cx, std::string_view value, NoteList& notes) {
  for (auto s = cx.sections.rbegin(); s != cx.sections.rend(); ++s) {
    if (s->kind != SectionKind::For || !s->rounds_of) continue;
    const LoopRounds& r = *s->rounds_of;
    if (r.round >= r.rows.size()) continue;
    const Table& t = r.table;
    for (std::size_t k = 0; k < t.width(); ++k) {
      const CellPlace& p = t.place(r.rows[r.round], k);
      if (p.file && k != r.distinct_field && t.cell(r.rows[r.round], k) == value) {
        notes.push_back(Note{NotePlace{p.file, p.at}, message_format("'%s' was read here", {t.names[k]})});
        return;
      }
    }
  }
}

void let_string(const Context& cx, Str name, Str value) {
  Variable var;
  var.name = std::move(name);
  var.type = VarType::String;
  var.s = std::move(value);
  var_let(cx, std::move(var));
}

}  // namespace

void dire_format(Context& cx) {
  token_expect(TK_NAME, cx);
  Str name = token_text(cx);
  token_expect('=', cx);
  // An invalid date is reported where its expression begins.
  Cursor at = cx.cursor;
  if (at.line < cx.lines) {
    const std::string_view line = cx.line(at.line);
    auto i = static_cast<std::size_t>(at.column);
    while (i < line.size() && token_is_space(static_cast<unsigned char>(line[i]))) ++i;
    if (i < line.size()) at.column = static_cast<std::int32_t>(i);
  }
  const Str value = str_eval(cx, ",");
  const Str pattern = str_eval(cx, ";>");
  const std::optional<Date> d = date_parse(value);
  if (!d) {
    fatal_noted_at(
        cx, at, [&cx, &value](NoteList& notes) { note_loop_value(cx, value, notes); },
        "Invalid date: '%s'", value);
  }
  Str out;
  if (!date_format(*d, pattern, out)) fatal(&cx, "Invalid date pattern: '%s'", pattern);
  let_string(cx, std::move(name), std::move(out));
}

void dire_header(Context& cx) {
  token_expect(TK_NAME, cx);
  const Str prefix = token_text(cx);
  token_expect('=', cx);
  const Str path = str_eval(cx, ",;>");
  const Str bytes = data_read(cx, path);
  const Vec<HeaderField> fields = data_header(cx, path, bytes);
  for (const HeaderField& f : fields) let_string(cx, data_key_name(prefix, f.key), Str(f.value));
  while (token_first(cx) == ',') {
    // The document ends behind a ',': the group's reader reports the '>'.
    if (token_expect(TK_NAME, cx) == TK_END) return;
    const Str key = token_text(cx);
    bool given = false;
    for (const HeaderField& f : fields) given = given || data_key_name(prefix, f.key) == prefix + key;
    if (token_get(cx) == '=') {
      Str fallback = str_eval(cx, ",;>");
      if (!given) let_string(cx, prefix + key, std::move(fallback));
      continue;
    }
    if (!given) fatal(&cx, "No key '%s' in the header of '%s'", key, path);
    if (!token_first_in(cx, ",;>")) fatal(&cx, "'>' expected instead of '%s'", token_text(cx));
  }
}

void dire_output(Context& cx) {
  const Str path = str_eval(cx, ";>");
  Output* out = cx.run->output;
  // Inside a tag, or while a group's text is collected, a new file would
  // cut that text in two.
  if (out == nullptr || out != cx.out || out->file() == nullptr || !cx.place.is(PlaceKind::Text))
    fatal(&cx, "'output' outside the text of a document");
  // The page before is ended as the end of a document ends it.
  if (cx.xml_markup()) {
    tag_warn_unclosed(cx, false);
    cx.run->tag_stack.resize(0);
  }
  if (!out->flush()) fatal(&cx, "I/O error");
  struct stat st;
  FilePtr file = cx.run->confined ? confine_open(cx, path, "w", &st) : file_open(&cx, path, "w", &st);
  cx.run->file_cache.output_opened(st);
  if (!out->replace(std::move(file))) fatal(&cx, "I/O error");
  dep_also(cx, path);
  info(&cx, "Writing the document on into file %s", path);
}

}  // namespace ryn
