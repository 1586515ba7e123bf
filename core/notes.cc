// Notes under messages: places in expansions mapped back to rule files, the
// notes of the nested passes, and the names near a misspelt one.
#include "core/notes.h"

#include <algorithm>

#include "base/message.h"
#include "core/rule_list.h"

namespace ryn {
namespace {

// The byte of the body of `rule` that column `column` of line `line` (0 for
// the first) of an expansion comes from, `sizes` the sizes of the actual
// parameters put in. A column inside a substituted value maps to the
// reference's sigil, a column behind one to the body byte as far behind the
// reference; a column past the end of a line maps to its line end, and a
// line past the last to the body's end.
std::size_t expansion_offset(const Rule& rule, const Vec<std::uint32_t>& sizes,
                             std::int32_t line, std::int32_t column) {
  std::int32_t l = 0;
  std::size_t c = 0;
  const auto want = static_cast<std::size_t>(std::max(column, 0));
  for (const RulePiece& piece : rule.pieces) {
    switch (piece.kind) {
      case RulePiece::Kind::Text:
        if (l == line && want < c + piece.size) return piece.from + (want - c);
        c += piece.size;
        break;
      case RulePiece::Kind::Param:
      case RulePiece::Kind::Unknown: {
        const std::size_t size = piece.kind == RulePiece::Kind::Param && piece.param < sizes.size()
                                     ? sizes[piece.param]
                                     : piece.size;
        if (l == line && want < c + size) return piece.from;
        c += size;
        break;
      }
      case RulePiece::Kind::LineEnd:
        if (l == line) return piece.from;
        ++l;
        c = 0;
        break;
    }
  }
  return rule.body.size();
}

// The place of `at`, a position in the numbering of the text that `depth`
// passes enclose (0: the outermost text, whose name is `file` when no pass
// runs).
NotePlace place_at(const NoteState& notes, std::size_t depth, Cursor at, const SharedStr& file) {
  if (depth > 0) {
    const NoteFrame& f = notes.frames[depth - 1];
    if (f.rule != nullptr)
      return note_body_place(*f.rule, expansion_offset(*f.rule, f.value_sizes, at.line - f.first,
                                                       at.column));
    return NotePlace{f.file, at};
  }
  return NotePlace{notes.frames.empty() ? file : notes.frames[0].caller_file, at};
}

}  // namespace

NotePlace note_body_place(const Rule& rule, std::size_t offset) {
  const std::string_view body(rule.body);
  offset = std::min(offset, body.size());
  const std::string_view before = body.substr(0, offset);
  const std::size_t lines = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  Cursor at = rule.body_at;
  if (lines == 0) {
    at.column += static_cast<std::int32_t>(offset);
  } else {
    at.line += static_cast<std::int32_t>(lines);
    at.column = static_cast<std::int32_t>(offset - before.rfind('\n') - 1);
  }
  return NotePlace{SharedStr(rule.file), at};
}

NotePlace note_place(const NoteState& notes, const SharedStr& file, Cursor at) {
  return place_at(notes, notes.frames.size(), at, file);
}

Note note_began(const NoteState& notes, const SharedStr& file, Cursor at, std::string_view kind) {
  return Note{note_place(notes, file, at), message_format("the %s began here", {kind})};
}

void note_passes(const NoteState& notes, const SharedStr& file, Cursor at, NoteList& out) {
  for (const ReadingNote& r : notes.reading)
    if (r.depth == notes.frames.size()) out.push_back(r.note);
  for (std::size_t depth = notes.frames.size(); depth > 0; --depth) {
    const NoteFrame& f = notes.frames[depth - 1];
    if (f.rule != nullptr) {
      if (!f.building)
        out.push_back(Note{place_at(notes, depth, at, file),
                           message_format("in rule '%s'", {f.rule->name})});
      out.push_back(Note{place_at(notes, depth - 1, f.call_at, file), "called here"});
    } else {
      out.push_back(Note{place_at(notes, depth - 1, f.call_at, file), "included here"});
    }
    at = f.call_at;
  }
}

void note_file_opened(NoteState& notes, std::string_view var, const Str& path) {
  notes.data_files.insert_or_assign(std::string(var), DataFile{SharedStr(path), 0});
}

void note_line_read(NoteState& notes, std::string_view var, bool any, bool whole) {
  // A read at the end of the file gives the empty string, from no line.
  if (!any) return;
  const auto f = notes.data_files.find(var);
  if (f == notes.data_files.end()) return;
  notes.data_read = NotePlace{f->second.path, Cursor{f->second.lines, 0}};
  notes.data_read_now = true;
  if (whole) ++f->second.lines;
}

void note_data_set(NoteState& notes, std::string_view var, const NotePlace* origin) {
  if (origin != nullptr) {
    notes.data_origins.insert_or_assign(std::string(var), *origin);
    return;
  }
  if (const auto o = notes.data_origins.find(var); o != notes.data_origins.end())
    notes.data_origins.erase(o);
}

Note note_data_read(std::string_view var, const NotePlace& origin) {
  return Note{origin, message_format("'%s' was read here", {var})};
}

std::size_t note_edit_distance(std::string_view a, std::string_view b, std::size_t limit) {
  const std::size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  if (gap > limit) return limit + 1;
  // One row of the distances between the prefixes of `a` and those of `b`.
  Vec<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return std::min(row[b.size()], limit + 1);
}

}  // namespace ryn
