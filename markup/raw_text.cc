// Raw-text elements: script and style content copied up to the end tag.
#include "markup/raw_text.h"

#include <cstring>

#include "base/output.h"
#include "core/diag.h"
#include "markup/names.h"
#include "scanner/token.h"

namespace ryn {
namespace {

// Whether an end tag `</name` whose name ends at (line, column) is closed by
// a '>' after nothing but white space; the place behind that '>' if so.
std::optional<Cursor> raw_text_tag_close(const Context& cx, std::int32_t line, std::size_t column) {
  for (; line < cx.lines; ++line, column = 0) {
    const std::string_view l = cx.line(line);
    while (column < l.size() && token_is_space(static_cast<unsigned char>(l[column]))) ++column;
    if (column == l.size()) continue;  // the line end is white space too
    if (l[column] != '>') return std::nullopt;
    return Cursor{line, static_cast<std::int32_t>(column + 1)};
  }
  return std::nullopt;
}

}  // namespace

bool raw_text_element(std::string_view name) {
  return tag_name_in(name, {"script", "style"});
}

std::optional<RawTextEnd> raw_text_find_end(const Context& cx, std::string_view name) {
  std::size_t column = static_cast<std::size_t>(cx.cursor.column);
  for (std::int32_t line = cx.cursor.line; line < cx.lines; ++line, column = 0) {
    const std::string_view l = cx.line(line);
    const char* p = l.data();
    const std::size_t n = l.size();
    while (column < n) {
      const void* lt = std::memchr(p + column, '<', n - column);
      if (lt == nullptr) break;
      const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(lt) - p);
      column = at + 1;
      const std::size_t name_at = at + 2;
      if (name_at + name.size() > n || p[at + 1] != '/' ||
          !tag_name_equal(std::string_view(p + name_at, name.size()), name))
        continue;
      if (std::optional<Cursor> after = raw_text_tag_close(cx, line, name_at + name.size()))
        return RawTextEnd{Cursor{line, static_cast<std::int32_t>(at)}, *after};
    }
  }
  return std::nullopt;
}

void raw_text_copy(Context& cx, std::string_view name) {
  const std::optional<RawTextEnd> end = raw_text_find_end(cx, name);
  const Cursor stop = end ? end->after : Cursor{cx.lines, 0};
  Output& out = *cx.out;
  while (cx.cursor.line < stop.line) {
    const std::string_view l = cx.line(cx.cursor.line);
    out.write(l.substr(static_cast<std::size_t>(cx.cursor.column)));
    out.put('\n');
    cx.cursor = Cursor{cx.cursor.line + 1, 0};
  }
  if (cx.cursor.line < cx.lines) {
    const std::string_view l = cx.line(cx.cursor.line);
    out.write(l.substr(static_cast<std::size_t>(cx.cursor.column),
                       static_cast<std::size_t>(stop.column - cx.cursor.column)));
  }
  cx.cursor = stop;
  if (!end)
    fatal_noted(
        &cx,
        [&cx](NoteList& notes) {
          notes.push_back(note_began(cx.run->notes, cx.file_name, cx.run->notes.lt, "tag"));
        },
        "EOF inside a tag");
}

}  // namespace ryn
