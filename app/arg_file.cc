// Argument files: reading the arguments a file holds.
#include "app/arg_file.h"

#include <cstdio>

#include "base/file.h"
#include "core/diag.h"
#include "core/files.h"

namespace ryn {

Vec<Str> arg_file_read(const Context& cx, const Str& name) {
  // The command line is the caller's: confined mode does not apply.
  FilePtr f = file_try_open(name, "r");
  if (!f) file_cant_open(&cx, name);
  Str bytes;
  char chunk[1 << 14];
  for (;;) {
    const std::size_t n = std::fread(chunk, 1, sizeof chunk, f.get());
    bytes.append(chunk, n);
    if (n < sizeof chunk) break;
  }
  if (std::ferror(f.get())) fatal(&cx, "I/O error");
  Vec<Str> args;
  std::size_t from = 0;
  while (from < bytes.size()) {
    std::size_t end = bytes.find('\n', from);
    const std::size_t next = end == Str::npos ? bytes.size() : end + 1;
    if (end == Str::npos) end = bytes.size();
    if (end > from && bytes[end - 1] == '\r' && end < bytes.size()) --end;
    args.emplace_back(bytes, from, end - from);
    from = next;
  }
  return args;
}

}  // namespace ryn
