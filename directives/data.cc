// Reading data files, folders and headers for the statements of a document.
#include "directives/data.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/glob.h"
#include "base/output.h"
#include "core/depends.h"
#include "core/diag.h"
#include "core/files.h"
#include "core/run_state.h"
#include "directives/confine.h"

namespace ryn {

// Supplies loop and header statements with file bytes, sorted folder listings and parsed header
// fields. Bytes come from the run's file cache, or are read whole and offered to it. Parsing a
// header also records under its path where the body begins, which a later copying inclusion of
// that path uses to skip the header.
Str data_read(Context& cx, const Str& path) {
  dep_read(cx, path);
  if (const Str* held = cx.run->file_cache.find(path)) {
    // The opened file is dropped at once: this only applies the confinement check, as the bytes
    // may have been kept before -s.
    if (cx.run->confined) confine_open(cx, path, "r");
    return *held;
  }
  // What the document has written so far must be out first, in case it reads its own output.
  output_flush(cx);
  struct stat st;
  FilePtr in = cx.run->confined ? confine_open(cx, path, "r", &st) : file_open(&cx, path, "r", &st);
  Str bytes;
  if (S_ISREG(st.st_mode)) bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[64 * 1024];
  for (;;) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, in.get());
    if (got == 0) break;
    bytes.append(buffer, got);
  }
  // fread gives 0 both at the end and on an error, so this check keeps a partial read from being
  // cached or returned.
  fatal_if(&cx, std::ferror(in.get()) != 0, "I/O error");
  file_close(&cx, in);
  // Kept as an inclusion keeps it: a loop that reads the headers of the
  // same files for each of its pages reads each file once.
  FileCache& cache = cx.run->file_cache;
  if (cache.admits(st)) cache.keep(path, st, Str(bytes));
  return bytes;
}

Vec<Str> data_list(Context& cx, const Str& pattern) {
  const std::size_t slash = pattern.rfind('/');
  const Str folder = slash == Str::npos ? Str(".") : slash == 0 ? Str("/") : pattern.substr(0, slash);
  const std::string_view names = std::string_view(pattern).substr(slash == Str::npos ? 0 : slash + 1);
  if (glob_has_wildcard(folder) || names.empty()) fatal(&cx, "Invalid pattern: '%s'", pattern);
  FileDescriptor fd;
  if (cx.run->confined) {
    fd = confine_folder(cx, folder);
  } else {
    // c_str() would end at the NUL and name some other folder.
    if (folder.find('\0') != Str::npos) fatal(&cx, "Can't open folder '%s'", folder);
    fd = FileDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) fatal(&cx, "Can't open folder '%s'", folder);
  }
  const int at = fd.get();
  // closedir closes the descriptor its stream holds, so the stream gets a duplicate and `fd` keeps
  // its own for fstatat.
  DIR* dir = ::fdopendir(::dup(at));
  if (dir == nullptr) fatal(&cx, "Can't open folder '%s'", folder);
  Vec<Str> found;
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name = e->d_name;
    if (!glob_match(names, name)) continue;
    struct stat st;
    // A link counts as what it leads to; under -s, reading it is checked.
    if (::fstatat(at, e->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;
    found.push_back(slash == Str::npos ? Str(name) : pattern.substr(0, slash + 1) + Str(name));
  }
  ::closedir(dir);
  // readdir promises no order.
  std::sort(found.begin(), found.end());
  return found;
}

void data_fault(const Context& cx, const SharedStr& file, Cursor at, std::string_view text,
                std::string_view note) {
  // The child carries the data file's name for the error, while `cx` still names the document for
  // the note.
  Context in = cx.child();
  in.file_name = file;
  const Cursor statement = cx.run->notes.statement_at;
  fatal_noted_at(
      in, at,
      [&cx, statement, note](NoteList& notes) {
        notes.push_back(Note{note_place(cx.run->notes, cx.file_name, statement), std::string(note)});
      },
      "%s", text);
}

Str data_key_name(const Str& prefix, std::string_view key) {
  Str name = prefix;
  name.append(key.data(), key.size());
  // Starting behind the prefix leaves its own '-' alone: "a-" with "b-c" gives "a-b_c".
  for (std::size_t k = prefix.size(); k < name.size(); ++k)
    if (name[k] == '-') name[k] = '_';
  return name;
}

Vec<HeaderField> data_header(Context& cx, const Str& path, std::string_view bytes) {
  Vec<HeaderField> fields;
  std::size_t body = 0;
  HeaderFault fault;
  if (!header_split(bytes, fields, body, fault))
    data_fault(cx, SharedStr(path), Cursor{fault.line, fault.column}, fault.text);
  // Reached only after a successful split, since data_fault does not return.
  cx.run->header_bodies[path] = body;
  return fields;
}

}  // namespace ryn
