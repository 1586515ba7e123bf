// Reading a for statement and working out its rounds.
#include "directives/loop.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/diag.h"
#include "core/run_state.h"
#include "directives/data.h"
#include "expr/int_expr.h"
#include "expr/str_expr.h"
#include "expr/var.h"
#include "scanner/records.h"
#include "scanner/token.h"

namespace ryn {
namespace {

// Whether the token at the cursor is the name `word`, read if it is; the
// cursor stays otherwise.
bool next_word(Context& cx, std::string_view word) {
  const Cursor mark = cx.cursor;
  const Str saved = token_text(cx);
  if (token_get(cx) == TK_NAME && token_text(cx) == word) return true;
  cx.cursor = mark;
  cx.run->token_text = saved;
  return false;
}

// Whether the next token ends a clause (',', ';' or '>'), which is then read.
bool clause_ends(Context& cx) {
  const Cursor mark = cx.cursor;
  const Str saved = token_text(cx);
  const int t = token_get(cx);
  if (t == ',' || t == ';' || t == '>') return true;
  cx.cursor = mark;
  cx.run->token_text = saved;
  return false;
}

// What the clauses of a for statement ask for.
struct Clauses {
  bool files = false;
  Str source;
  Str separator;
  SharedStr header_prefix;
  bool has_header = false;
  struct Where {
    Str field;
    std::optional<Range> part;
    Str separator;
    Str value;
    Cursor at;
  };
  Vec<Where> wheres;
  Str by;
  std::optional<Range> by_part;
  Cursor by_at;
  bool number = false;
  bool desc = false;
  bool has_first = false;
  std::int32_t first = 0;
  Str distinct;
  std::optional<Range> distinct_part;
  Cursor distinct_at;
  Str distinct_separator;
  Str count;
};

// The field named `name` of `t`, else the fatal "No field '%s' in the loop"
// at `at`.
std::size_t field_of(const Context& cx, const Table& t, const Str& name, Cursor at) {
  const std::size_t k = t.field(name);
  if (k == std::string_view::npos) fatal_at(cx, at, "No field '%s' in the loop", name);
  return k;
}

// The field a clause names, `name` or `name[i:j]` (its bytes i to j, counted
// from 1, as a substring of the language takes them); `at` just behind the
// name, for messages.
void read_field(Context& cx, Str& name, std::optional<Range>& part, Cursor& at) {
  token_expect(TK_NAME, cx);
  name = token_text(cx);
  at = cx.cursor;
  const Cursor mark = cx.cursor;
  const Str saved = token_text(cx);
  if (token_get(cx) == '[') {
    part = range_eval(cx);
    return;
  }
  cx.cursor = mark;
  cx.run->token_text = saved;
}

void read_clause(Context& cx, Clauses& c) {
  token_expect(TK_NAME, cx);
  const Str word = token_text(cx);
  if (word == "header" && c.files && !c.has_header) {
    token_expect(TK_NAME, cx);
    c.header_prefix = token_text(cx);
    c.has_header = true;
    token_get(cx);
  } else if (word == "where") {
    Clauses::Where w;
    read_field(cx, w.field, w.part, w.at);
    const Cursor mark = cx.cursor;
    if (token_get(cx) != '=') {
      cx.cursor = mark;
      w.separator = str_eval(cx, "=");
    }
    if (token_get(cx) != '=') fatal(&cx, "'==' expected");
    w.value = str_eval(cx, ",;>");
    c.wheres.push_back(std::move(w));
  } else if (word == "by" && c.by.empty()) {
    read_field(cx, c.by, c.by_part, c.by_at);
    for (;;) {
      if (!c.number && next_word(cx, "number")) {
        c.number = true;
      } else if (!c.desc && next_word(cx, "desc")) {
        c.desc = true;
      } else {
        break;
      }
    }
    token_get(cx);
  } else if (word == "first" && !c.has_first) {
    c.has_first = true;
    c.first = int_eval(cx, ",;>");
    if (c.first < 0) fatal(&cx, "Negative count: %i", c.first);
  } else if (word == "distinct" && c.distinct.empty()) {
    read_field(cx, c.distinct, c.distinct_part, c.distinct_at);
    if (!clause_ends(cx)) c.distinct_separator = str_eval(cx, ",;>");
  } else if (word == "count" && c.count.empty()) {
    token_expect(TK_NAME, cx);
    c.count = token_text(cx);
    token_get(cx);
  } else {
    fatal(&cx, "Invalid clause: '%s'", word);
  }
  if (!token_first_in(cx, ",;>")) fatal(&cx, "'>' expected instead of '%s'", token_text(cx));
}

// The table of a data file: a row per record, the names its fields.
void table_of_records(Context& cx, Table& t, const Clauses& c, bool rest) {
  if (c.separator.empty()) fatal(&cx, "Empty separator");
  const Str bytes = data_read(cx, c.source);
  Vec<Record> records;
  Vec<RecordField> fields;
  RecordFault fault;
  const SharedStr file(c.source);
  if (!records_split(bytes, c.separator, t.width(), rest, records, fields, fault)) {
    const std::string text = message_format("Record of %i fields where %i are named",
                                            {fault.fields, t.width()});
    data_fault(cx, file, Cursor{fault.line, fault.column}, text, "the names are given here");
  }
  t.cells.reserve(fields.size());
  t.places.reserve(fields.size());
  for (const Record& r : records)
    for (std::size_t k = 0; k < t.width(); ++k) {
      const RecordField& f = fields[r.first + k];
      t.cells.push_back(Str(f.text));
      t.places.push_back(CellPlace{file, Cursor{r.line, f.column}});
    }
}

// The table of a folder's files: a row per file, its path the one field;
// with a header clause, every key of every file's header a field more,
// named with the prefix (a key that a file lacks is "" there).
void table_of_files(Context& cx, Table& t, const Clauses& c) {
  if (t.width() != 1) fatal(&cx, "One name expected for the files of a folder");
  const Vec<Str> paths = data_list(cx, c.source);
  if (!c.has_header) {
    for (const Str& p : paths) {
      t.cells.push_back(p);
      t.places.push_back(CellPlace{});
    }
    return;
  }
  // The keys by their field, found by hash: 100 000 files with a few keys
  // each cost no search over the fields.
  std::unordered_map<Str, std::size_t, PathHash, std::equal_to<Str>,
                     CheckedAllocator<std::pair<const Str, std::size_t>>>
      index;
  struct Cell {
    std::size_t row, field;
    Str value;
    CellPlace place;
  };
  Vec<Cell> found;
  for (std::size_t row = 0; row < paths.size(); ++row) {
    const Str bytes = data_read(cx, paths[row]);
    const SharedStr file(paths[row]);
    for (const HeaderField& h : data_header(cx, paths[row], bytes)) {
      const Str name = data_key_name(*c.header_prefix, h.key);
      auto [it, added] = index.try_emplace(name, t.names.size());
      if (added) t.names.push_back(name);
      found.push_back(Cell{row, it->second, Str(h.value), CellPlace{file, Cursor{h.line, h.column}}});
    }
  }
  t.cells.assign(paths.size() * t.width(), Str());
  t.places.assign(paths.size() * t.width(), CellPlace{});
  for (std::size_t row = 0; row < paths.size(); ++row) {
    t.cells[row * t.width()] = paths[row];
    t.places[row * t.width()] = CellPlace{SharedStr(paths[row]), Cursor{}};
  }
  for (Cell& f : found) {
    t.cells[f.row * t.width() + f.field] = std::move(f.value);
    t.places[f.row * t.width() + f.field] = std::move(f.place);
  }
}

// A header key that a file lacks is "" in the table; a loop that sorts or
// groups by it wants it from every file.
void check_key(const Context& cx, const Table& t, const Vec<std::uint32_t>& rows, std::size_t field,
               const Clauses& c) {
  if (!c.has_header || field == 0) return;
  const std::string_view key = std::string_view(t.names[field]).substr(c.header_prefix->size());
  for (const std::uint32_t row : rows)
    if (!t.place(row, field).file) fatal(&cx, "No key '%s' in the header of '%s'", key, t.cell(row, 0));
}

// Bytes `part.first` to `part.last` of `v` (from 1), as far as `v` goes.
std::string_view part_of(std::string_view v, const std::optional<Range>& part) {
  if (!part) return v;
  const auto first = static_cast<std::size_t>(part->first - 1);
  if (first >= v.size()) return {};
  return v.substr(first, static_cast<std::size_t>(part->last) - first);
}

// The keys that a clause on `field[i:j]` sorts or groups by: one column, the
// rows numbered as in `t`.
Table key_table(const Table& t, std::size_t field, const Range& part) {
  Table k;
  k.names.push_back(t.names[field]);
  k.cells.reserve(t.rows());
  k.places.reserve(t.rows());
  for (std::size_t row = 0; row < t.rows(); ++row) {
    k.cells.push_back(Str(part_of(t.cell(row, field), part)));
    k.places.push_back(t.place(row, field));
  }
  return k;
}

bool holds(std::string_view field, std::string_view separator, std::string_view value) {
  bool found = false;
  if (separator.empty()) return field == value;
  table_values(field, separator, [&](std::string_view v) { found = found || v == value; });
  return found;
}

}  // namespace

std::shared_ptr<LoopRounds> loop_read(Context& cx) {
  auto r = std::allocate_shared<LoopRounds>(CheckedAllocator<LoopRounds>());
  Table& t = r->table;
  bool rest = false;
  // The names, up to "in"; "rest" before the last one lets it take the rest.
  for (;;) {
    token_expect(TK_NAME, cx);
    Str name = token_text(cx);
    int next = token_get(cx);
    if (name == "rest" && !rest && next == TK_NAME && token_text(cx) != "in") {
      rest = true;
      name = token_text(cx);
      next = token_get(cx);
      if (next != TK_NAME || token_text(cx) != "in") fatal(&cx, "'in' expected instead of '%s'", token_text(cx));
    }
    if (t.field(name) != std::string_view::npos) fatal(&cx, "Name '%s' given twice", name);
    t.names.push_back(std::move(name));
    if (next == TK_NAME && token_text(cx) == "in") break;
    if (next != ',' || rest) fatal(&cx, "'in' expected instead of '%s'", token_text(cx));
  }
  Clauses c;
  // A variable named files hides the word.
  c.files = var_find(cx, "files") == nullptr && next_word(cx, "files");
  if (c.files) {
    if (rest) fatal(&cx, "'rest' names a field of a data file");
    c.source = str_eval(cx, ",;>");
  } else {
    c.source = str_eval(cx, ",");
    c.separator = str_eval(cx, ",;>");
  }
  while (token_first(cx) == ',') read_clause(cx, c);
  r->ending = token_first(cx);
  r->body = cx.cursor;

  if (c.files)
    table_of_files(cx, t, c);
  else
    table_of_records(cx, t, c, rest);
  // Every row, then the clauses in this order whatever their order in the
  // statement: where, by, distinct, first.
  Vec<std::uint32_t>& rows = r->rows;
  rows.resize(t.rows());
  for (std::uint32_t k = 0; k < rows.size(); ++k) rows[k] = k;
  for (const Clauses::Where& w : c.wheres) {
    const std::size_t f = field_of(cx, t, w.field, w.at);
    std::size_t kept = 0;
    for (const std::uint32_t row : rows)
      if (holds(part_of(t.cell(row, f), w.part), w.separator, w.value)) rows[kept++] = row;
    rows.resize(kept);
  }
  if (!c.by.empty()) {
    const std::size_t f = field_of(cx, t, c.by, c.by_at);
    check_key(cx, t, rows, f, c);
    std::optional<Table> keys;
    if (c.by_part) keys = key_table(t, f, *c.by_part);
    const Table& kt = keys ? *keys : t;
    const std::size_t kf = keys ? 0 : f;
    std::uint32_t bad = 0;
    if (!table_sort(kt, rows, kf, c.number, c.desc, bad)) {
      const CellPlace& p = kt.place(bad, kf);
      const std::string text = message_format("Not a number: '%s'", {kt.cell(bad, kf)});
      if (c.has_header || !p.file) fatal(&cx, "%s", text);
      data_fault(cx, p.file, p.at, text);
    }
  }
  if (!c.distinct.empty()) {
    const std::size_t f = field_of(cx, t, c.distinct, c.distinct_at);
    check_key(cx, t, rows, f, c);
    std::optional<Table> keys;
    if (c.distinct_part) keys = key_table(t, f, *c.distinct_part);
    Vec<Distinct> groups = table_distinct(keys ? *keys : t, rows, keys ? 0 : f, c.distinct_separator);
    // Sorted by the grouped field itself, the values follow that order.
    if (!c.by.empty() && t.field(c.by) == f) {
      Table values;
      values.names.push_back(Str("value"));
      for (const Distinct& d : groups) values.cells.push_back(Str(d.value));
      values.places.resize(values.cells.size());
      Vec<std::uint32_t> order(groups.size());
      for (std::uint32_t k = 0; k < order.size(); ++k) order[k] = k;
      std::uint32_t bad = 0;
      if (!table_sort(values, order, 0, c.number, c.desc, bad))
        fatal(&cx, "Not a number: '%s'", values.cells[bad]);
      Vec<Distinct> sorted;
      for (const std::uint32_t k : order) sorted.push_back(groups[k]);
      groups = std::move(sorted);
    }
    r->distinct_field = f;
    rows.clear();
    for (const Distinct& d : groups) {
      rows.push_back(d.row);
      r->values.push_back(Str(d.value));
      r->counts.push_back(d.count);
    }
  }
  if (c.has_first && static_cast<std::size_t>(c.first) < rows.size()) {
    rows.resize(static_cast<std::size_t>(c.first));
    if (!r->values.empty()) {
      r->values.resize(rows.size());
      r->counts.resize(rows.size());
    }
  }
  r->count_name = c.count;
  return r;
}

bool loop_assign(Context& cx, LoopRounds& r) {
  if (r.round >= r.rows.size()) return false;
  const Table& t = r.table;
  const std::uint32_t row = r.rows[r.round];
  for (std::size_t k = 0; k < t.width(); ++k) {
    Variable var;
    var.name = t.names[k];
    var.type = VarType::String;
    var.s = k == r.distinct_field ? r.values[r.round] : t.cell(row, k);
    var_let(cx, std::move(var));
  }
  if (!r.count_name.empty()) {
    Variable var;
    var.name = r.count_name;
    var.type = VarType::Integer;
    var.i = static_cast<std::int32_t>(r.values.empty() ? 1 : r.counts[r.round]);
    var_let(cx, std::move(var));
  }
  return true;
}

}  // namespace ryn
