// Make dependencies: the records of the run and the dependency file.
#include "core/depends.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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

// One rule, `output: prerequisites`, continued with " \" where it grows long.
void dep_append_rule(std::string& text, const DepRecord& r) {
  std::string line = dep_escape(r.name) + ":";
  bool holds_one = false;
  for (const Str& p : r.prerequisites) {
    const std::string e = dep_escape(p);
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
const Str* dep_unwritable(const Vec<DepRecord>& records) {
  for (const DepRecord& r : records) {
    if (!dep_representable(r.name)) return &r.name;
    for (const Str& p : r.prerequisites)
      if (!dep_representable(p)) return &p;
  }
  return nullptr;
}

// The whole file: the rules, then an empty rule for every file that was read
// and is neither a source nor a rule file, so that make does not stop when
// such a file has gone.
std::string dep_text(const Vec<DepRecord>& records) {
  std::string text;
  PathSet named;
  for (const DepRecord& r : records) {
    dep_append_rule(text, r);
    const std::size_t n = (r.has_source ? 1 : 0) + r.rule_files;
    for (std::size_t k = 0; k < n; ++k) named.insert(r.prerequisites[k]);
  }
  bool first = true;
  for (const DepRecord& r : records)
    for (const Str& p : r.prerequisites) {
      // A path written here joins `named`, so that it is written once.
      if (!named.insert(p).second) continue;
      if (first) text += '\n';
      first = false;
      text += dep_escape(p);
      text += ":\n";
    }
  return text;
}

}  // namespace

void dep_begin(Context& cx, const Str& output, const Str* source, const Vec<Str>& rule_files,
               const Vec<Str>& arg_files) {
  Depends& d = cx.run->deps;
  if (!d.file) return;
  const DepRecord* found = d.index.find(d.records, output);
  const std::size_t k = found != nullptr ? static_cast<std::size_t>(found - d.records.data()) : d.records.size();
  if (found == nullptr) {
    d.records.emplace_back().name = output;
    d.index.add(d.records, NameKeeps::First);
  }
  DepRecord& r = d.records[k];
  r.prerequisites.clear();
  r.held.clear();
  r.has_source = source != nullptr;
  if (source != nullptr) dep_add(r, *source);
  const std::size_t before = r.prerequisites.size();
  for (const Str& f : rule_files) dep_add(r, f);
  r.rule_files = r.prerequisites.size() - before;
  for (const Str& f : arg_files) dep_add(r, f);
  r.arg_files = r.prerequisites.size() - before - r.rule_files;
  d.current = k;
}

void dep_end(Context& cx) { cx.run->deps.current.reset(); }

void dep_read(const Context& cx, const Str& path) {
  Depends& d = cx.run->deps;
  if (d.current) dep_add(d.records[*d.current], path);
}

void dep_write(const Context& cx) {
  const Depends& d = cx.run->deps;
  if (!d.file) return;
  if (const Str* bad = dep_unwritable(d.records)) fatal(&cx, "Can't write dependency of '%s'", *bad);
  const std::string text = dep_text(d.records);
  const Str& name = *d.file;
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
  const mode_t mask = ::umask(0);
  ::umask(mask);
  FilePtr f(::fchmod(fd, 0666 & ~mask) == 0 ? ::fdopen(fd, "w") : nullptr);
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

}  // namespace ryn
