// Make dependencies: the records of the run and the dependency file.
#include "core/depends.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "base/file.h"
#include "base/scope_exit.h"
#include "core/context.h"
#include "core/diag.h"
#include "core/files.h"
#include "core/run_state.h"

namespace ryn {
namespace {

// A line of the file is continued once it would pass this many columns.
constexpr std::size_t kDepColumns = 78;

// Adds `path` to the record's prerequisites unless it holds it already.
void dep_add(DepRecord& r, const Str& path) {
  if (r.held.insert(path).second) r.prerequisites.push_back(path);
}

// A path as make reads it back: a blank would split it, '#' would start a
// comment and '$' a variable reference.
std::string dep_escape(const Str& path) {
  std::string e;
  for (const char c : path) {
    if (c == ' ' || c == '#') e.push_back('\\');
    if (c == '$') e.push_back('$');
    e.push_back(c);
  }
  return e;
}

// Whether prerequisite `k` of `r` is one of its argument files.
bool dep_is_arg_file(const DepRecord& r, std::size_t k) {
  const std::size_t from = (r.has_source ? 1 : 0) + r.rule_files;
  return k >= from && k < from + r.arg_files;
}

// One rule, `output: prerequisites` (the outputs of its output statements
// beside the output), continued with " \" where it grows long; the argument
// files only `with_args`.
void dep_append_rule(std::string& text, const DepRecord& r, bool with_args) {
  std::string line = dep_escape(r.name);
  // Two appends, not " " + ...: GCC 12 at -O3 takes the temporary's insert
  // for an overlapping copy of 2^63 bytes (-Wrestrict, a false positive).
  for (const Str& o : r.also) {
    line += ' ';
    line += dep_escape(o);
  }
  line += ":";
  bool holds_one = false;
  for (std::size_t k = 0; k < r.prerequisites.size(); ++k) {
    if (!with_args && dep_is_arg_file(r, k)) continue;
    const std::string e = dep_escape(r.prerequisites[k]);
    if (holds_one && line.size() + 1 + e.size() > kDepColumns) {
      text += line;
      text += " \\\n";
      line.clear();
    }
    line += ' ';
    line += e;
    holds_one = true;
  }
  text += line;
  text += '\n';
}

// Whether make and ninja both read `path` back as written once dep_escape
// has escaped it. Each refused form would change what the file says: a
// control byte ends a name for ninja, and a line end the rule for make;
// ':' ';' '|' '=' '%' start other kinds of rules, lists or assignments of
// make, and '\' escapes the byte after it; '*' '?' '[' ']' are globs and a
// leading '~' is a home folder; '.' and an upper-case letter may start a
// special target (.IGNORE); `x(y)` is member y of the archive x; quotes,
// '&', '<', '>', '^' and '`' end a name for ninja. A blank at the end is
// lost where the name ends a line, which make reads without its trailing
// blanks, the escaped one too ("a\ " reads as "a\").
bool dep_representable(const Str& path) {
  for (const char c : path) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 32 || b == 127) return false;
  }
  if (path.find_first_of(":;|=%*?[]'\"\\&<>^`") != Str::npos) return false;
  if (!path.empty() && (path[0] == '~' || path.back() == ' ')) return false;
  if (path.size() > 1 && path[0] == '.' && path[1] >= 'A' && path[1] <= 'Z') return false;
  const std::size_t open = path.find('(');
  return !(open != Str::npos && open > 0 && path.size() > open + 2 && path.back() == ')');
}

// The first path of the records that dep_representable refuses, or nullptr.
const Str* dep_unwritable(std::span<const DepRecord> records, bool with_args) {
  for (const DepRecord& r : records) {
    if (!dep_representable(r.name)) return &r.name;
    for (const Str& o : r.also)
      if (!dep_representable(o)) return &o;
    for (std::size_t k = 0; k < r.prerequisites.size(); ++k)
      if ((with_args || !dep_is_arg_file(r, k)) && !dep_representable(r.prerequisites[k]))
        return &r.prerequisites[k];
  }
  return nullptr;
}

// The whole file: the rules, then an empty rule for every file that was read
// and is neither a source nor a rule file, so that make does not stop when
// such a file has gone.
std::string dep_text(std::span<const DepRecord> records, bool with_args) {
  std::string text;
  PathSet named;
  for (const DepRecord& r : records) {
    dep_append_rule(text, r, with_args);
    const std::size_t n = (r.has_source ? 1 : 0) + r.rule_files;
    for (std::size_t k = 0; k < n; ++k) named.insert(r.prerequisites[k]);
  }
  bool first = true;
  for (const DepRecord& r : records)
    for (std::size_t k = 0; k < r.prerequisites.size(); ++k) {
      const Str& p = r.prerequisites[k];
      // A path written here joins `named`, so that it is written once.
      if ((!with_args && dep_is_arg_file(r, k)) || !named.insert(p).second) continue;
      if (first) text += '\n';
      first = false;
      text += dep_escape(p);
      text += ":\n";
    }
  return text;
}


// The record of `output` in `d`, made when it has none; an output already
// recorded keeps the place of its first record.
DepRecord& dep_record_of(Depends& d, const Str& output) {
  if (DepRecord* found = const_cast<DepRecord*>(d.index.find(d.records, output))) return *found;
  d.records.emplace_back().name = output;
  d.index.add(d.records, NameKeeps::First);
  return d.records.back();
}

// Writes `text` to the file `name` as dep_write says.
void dep_write_text(const Context& cx, const Str& name, const std::string& text);

}  // namespace

void dep_begin(Context& cx, const Str& output, const Str* source, const Vec<Str>& rule_files,
               const Vec<Str>& arg_files) {
  Depends& d = cx.run->deps;
  d.ended = nullptr;
  if (!d.file && !d.per_output) return;
  DepRecord& r = d.file ? dep_record_of(d, output) : d.solo;
  r.name = output;
  r.prerequisites.clear();
  r.held.clear();
  r.also.clear();
  r.also_held.clear();
  r.has_source = source != nullptr;
  if (source != nullptr) dep_add(r, *source);
  const std::size_t before = r.prerequisites.size();
  for (const Str& f : rule_files) dep_add(r, f);
  r.rule_files = r.prerequisites.size() - before;
  for (const Str& f : arg_files) dep_add(r, f);
  r.arg_files = r.prerequisites.size() - before - r.rule_files;
  d.current = &r;
}

void dep_end(Context& cx) {
  Depends& d = cx.run->deps;
  d.ended = d.current;
  d.current = nullptr;
}

void dep_also(const Context& cx, const Str& path) {
  Depends& d = cx.run->deps;
  if (d.current == nullptr) return;
  DepRecord& r = *d.current;
  if (path != r.name && r.also_held.insert(path).second) r.also.push_back(path);
}

void dep_read(const Context& cx, const Str& path) {
  Depends& d = cx.run->deps;
  if (d.current != nullptr) dep_add(*d.current, path);
}

void dep_take(Depends& into, DepRecord&& record) {
  if (!into.file) return;
  DepRecord& r = dep_record_of(into, record.name);
  r = std::move(record);
}

void dep_write_output(const Context& cx, const DepRecord& record) {
  const std::span<const DepRecord> one(&record, 1);
  if (const Str* bad = dep_unwritable(one, false)) fatal(&cx, "Can't write dependency of '%s'", *bad);
  dep_write_text(cx, record.name + ".d", dep_text(one, false));
}

void dep_write(const Context& cx) {
  const Depends& d = cx.run->deps;
  if (!d.file) return;
  if (const Str* bad = dep_unwritable(d.records, true)) fatal(&cx, "Can't write dependency of '%s'", *bad);
  dep_write_text(cx, *d.file, dep_text(d.records, true));
}

namespace {

void dep_write_text(const Context& cx, const Str& name, const std::string& text) {
  // The place is replaced by a regular file: a link, a FIFO or a device
  // there is not the run's to replace.
  struct stat st;
  if (::lstat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) file_cant_open(&cx, name);
  // Written beside the file, under a new name that nothing else can hold (a
  // link planted there would lead the writes elsewhere), and renamed over
  // it, so that a reader finds the old file or the new one, never a part of
  // it.
  std::string temp(name.data(), name.size());
  temp += ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) file_cant_open(&cx, name);
  bool renamed = false;
  ScopeExit drop([&] {
    if (!renamed) ::unlink(temp.c_str());
  });
  // mkstemp gives the owner alone access; the file gets what a new file
  // gets, as the output pages do.
  FilePtr f(::fchmod(fd, 0666 & ~file_creation_mask()) == 0 ? ::fdopen(fd, "w") : nullptr);
  if (!f) {
    ::close(fd);
    file_cant_open(&cx, name);
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), f.get()) == text.size();
  const bool closed = std::fclose(f.release()) == 0;
  if (!written || !closed) fatal(&cx, "I/O error");
  if (std::rename(temp.c_str(), name.c_str()) != 0) file_cant_open(&cx, name);
  renamed = true;
}

}  // namespace

}  // namespace ryn
