// Raw-text elements: script and style content copied up to the end tag.
#include "markup/raw_text.h"

#include <cstring>

#include "base/output.h"
#include "core/diag.h"
#include "markup/names.h"
#include "markup/place.h"
#include "scanner/token.h"

namespace ryn {
bool raw_text_element(std::string_view name) {
  return tag_name_in(name, {"script", "style"});
}

std::optional<Cursor> raw_text_end_at(const Context& cx, Cursor lt, std::string_view name) {
  // The bytes from the '<' on, line ends as blanks, step through "</name",
  // blanks and '>' or fall back to the raw text.
  const TagReading reading = place_reading(cx);
  Place place = place_opened(name);
  for (std::int32_t line = lt.line; line < cx.lines; ++line) {
    const std::string_view l = cx.line(line);
    for (auto j = static_cast<std::size_t>(line == lt.line ? lt.column : 0); j < l.size(); ++j) {
      place = place_step(place, static_cast<unsigned char>(l[j]), 0, reading);
      if (place.is(PlaceKind::Text)) return Cursor{line, static_cast<std::int32_t>(j + 1)};
      if (place.run == 0) return std::nullopt;
    }
    place = place_step(place, '\n', 0, reading);
    if (place.run == 0) return std::nullopt;
  }
  return std::nullopt;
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
      const Cursor tag{line, static_cast<std::int32_t>(at)};
      if (std::optional<Cursor> after = raw_text_end_at(cx, tag, name))
        return RawTextEnd{tag, *after};
    }
  }
  return std::nullopt;
}

namespace {

// A raw text that the end of the text cut short, all of it written.
[[noreturn]] void raw_text_unended(Context& cx) {
  fatal_noted(
      &cx,
      [&cx](NoteList& notes) {
        notes.push_back(note_began(cx.run->notes, cx.file_name, cx.run->notes.lt, "tag"));
      },
      "EOF inside a tag");
}

// Writes the text from the cursor up to `stop` as it stands; the cursor ends there.
void raw_text_write_to(Context& cx, Cursor stop) {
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
}

// raw_text_copy under -a: the same copy, with each directive group run where
// it stands (a string of the group may hold the end tag) and what it writes
// kept from making an end tag (see place_group).
void raw_text_copy_groups(Context& cx, std::string_view name) {
  PlaceSections sections(cx);
  cx.place = place_opened(name);
  cx.value_context = ValueContext();
  // The last byte written: the start tag's '>' at first.
  int last = '>';
  // Behind a group that wrote nothing, a '/' that would follow a '<' in
  // front of it. (What a group writes never ends in '<'.)
  bool guard = false;
  while (cx.cursor.line < cx.lines) {
    const std::string_view l = cx.line(cx.cursor.line);
    const char* p = l.data();
    const std::size_t n = l.size();
    Output& out = *cx.out;
    std::size_t i = static_cast<std::size_t>(cx.cursor.column);
    if (guard && i < n && p[i] == '/' && last == '<') out.put('\\');
    guard = false;
    bool group = false;
    std::size_t j = i;
    while (j < n) {
      const void* lt = std::memchr(p + j, '<', n - j);
      if (lt == nullptr) break;
      const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(lt) - p);
      j = at + 1;
      if (j < n && p[j] == '\\') {
        const std::string_view text(p + i, at - i);
        out.write(text);
        // The place follows the bytes written, for what the group prints.
        unsigned char before = 0;
        cx.place = place_after_carry(cx.place, text, cx.value_context, before);
        if (at > i) last = static_cast<unsigned char>(p[at - 1]);
        cx.cursor.column = static_cast<std::int32_t>(at + 2);
        sections.enter();
        last = place_group(cx, last);
        guard = true;
        group = true;
        break;
      }
      if (const std::optional<Cursor> after =
              raw_text_end_at(cx, Cursor{cx.cursor.line, static_cast<std::int32_t>(at)}, name)) {
        raw_text_write_to(cx, *after);
        sections.close();
        cx.place = Place();
        return;
      }
    }
    if (group) continue;
    const std::string_view text(p + i, n - i);
    out.write(text);
    out.put('\n');
    unsigned char before = 0;
    cx.place = place_after_carry(cx.place, text, cx.value_context, before);
    cx.place = place_after_carry(cx.place, "\n", cx.value_context, before);
    last = '\n';
    ++cx.cursor.line;
    cx.cursor.column = 0;
  }
  raw_text_unended(cx);
}

}  // namespace

void raw_text_copy(Context& cx, std::string_view name) {
  if (cx.mode.attributes) [[unlikely]]
    return raw_text_copy_groups(cx, name);
  const std::optional<RawTextEnd> end = raw_text_find_end(cx, name);
  raw_text_write_to(cx, end ? end->after : Cursor{cx.lines, 0});
  if (!end) raw_text_unended(cx);
}

}  // namespace ryn
