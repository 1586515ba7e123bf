// Loading a file into a context as a table of lines.
#include "scanner/load.h"

#include <cstring>

#include "core/diag.h"
#include "core/files.h"
#include "core/run_state.h"
#include "scanner/token.h"

namespace ryn {

namespace {

void load_store_line(Context& cx, Str& piece) {
  if (cx.lines == kMaxLines) {
    cx.cursor = Cursor{kMaxLines, 0};
    fatal(&cx, "Too many lines: maximum is %i", kMaxLines);
  }
  std::size_t n = piece.size();
  while (n > 0 && piece[n - 1] == '\r') --n;
  piece.resize(n);
  cx.push_line(std::move(piece));
  piece = Str();
}

}  // namespace

void text_load(Context& cx, const Context* opener) {
  RYN_ASSERT(cx.run, cx.file_name.has_value(), "ryn");
  FilePtr in = file_open(opener != nullptr ? opener : &cx, *cx.file_name, "r");
  cx.clear_lines();

  Str buffer(64 * 1024, '\0');
  Str piece;
  bool open_piece = false;  // bytes read since the last line end
  for (;;) {
    std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in.get());
    if (got == 0) break;
    const char* p = buffer.data();
    const char* end = p + got;
    while (p < end) {
      const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      const char* stop = nl != nullptr ? nl : end;
      std::size_t n = static_cast<std::size_t>(stop - p);
      if (piece.size() + n > kMaxLineBytes) mem_fail(piece.size() + n);
      piece.append(p, n);
      open_piece = true;
      if (nl == nullptr) break;
      load_store_line(cx, piece);
      open_piece = false;
      p = nl + 1;
    }
  }
  if (std::ferror(in.get())) {
    cx.cursor = Cursor{cx.lines, 0};
    fatal(&cx, "I/O error");
  }
  if (open_piece) load_store_line(cx, piece);
  file_close(&cx, in);

  cx.cursor = Cursor{0, 0};
}

void text_unload(Context& cx) {
  RYN_ASSERT(cx.run, cx.lines > 0, "ryn");
  cx.clear_lines();
}

}  // namespace ryn
