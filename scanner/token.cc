// Tokens: names, string literals, parameter references and single characters.
#include "scanner/token.h"

#include "core/diag.h"
#include "core/run_state.h"

namespace ryn {

namespace {

// Reads the rest of a name whose first character (or sigil) is in the token
// text. A name never spans lines, so the run is taken from the current line
// at once; the cursor ends just behind it, on the line end if it ends there.
void token_name(Context& cx) {
  if (cx.cursor.line >= cx.lines) return;
  Str& text = cx.run->token_text;
  const std::string_view l = cx.line(cx.cursor.line);
  const std::size_t i = static_cast<std::size_t>(cx.cursor.column);
  std::size_t j = i;
  while (j < l.size() && token_is_name_char(static_cast<unsigned char>(l[j]))) ++j;
  const std::size_t room = kMaxToken - text.size();
  if (j - i > room) {
    text.append(l, i, room);
    // Placed just behind the first dropped character.
    warn_at(cx, Cursor{cx.cursor.line, static_cast<std::int32_t>(i + room + 1)}, "Name too long");
  } else {
    text.append(l, i, j - i);
  }
  cx.cursor.column = static_cast<std::int32_t>(j);
}

// "EOF inside a string", noted under -w with where the string began.
[[gnu::noinline]] void token_eof_in_string(const Context& cx, Cursor opened) {
  RunState& run = *cx.run;
  const char* line = cx.line(opened.line).data();
  if (run.unclosed_string_line == line && run.unclosed_string_at == opened) return;
  run.unclosed_string_line = line;
  run.unclosed_string_at = opened;
  warn_noted(
      &cx,
      [&](NoteList& notes) {
        notes.push_back(note_began(cx.run->notes, cx.file_name, opened, "string"));
      },
      "EOF inside a string");
}

int token_string(int q, Context& cx) {
  // The opening quote, just read on this line.
  const Cursor opened{cx.cursor.line, cx.cursor.column - 1};
  Str& text = cx.run->token_text;
  text.clear();
  // Runs between the quote, backslashes and line ends are taken from the
  // line at once while the text stays within its bound; the loop below goes
  // on byte by byte from where the runs stop.
  while (kFastPaths && cx.cursor.line < cx.lines) {
    const std::string_view l = cx.line(cx.cursor.line);
    const auto i = static_cast<std::size_t>(cx.cursor.column);
    std::size_t k = i;
    while (k < l.size() && l[k] != q && l[k] != '\\') ++k;
    // The run, and the line end or the escaped byte behind it.
    if (text.size() + (k - i) + 1 > kMaxToken) break;
    text.append(l.data() + i, k - i);
    if (k == l.size()) {
      text.push_back('\n');
      ++cx.cursor.line;
      cx.cursor.column = 0;
      continue;
    }
    if (l[k] == q) {
      cx.cursor.column = static_cast<std::int32_t>(k + 1);
      return TK_STRING;
    }
    if (k + 1 == l.size()) {  // a backslash at the line end: byte by byte
      cx.cursor.column = static_cast<std::int32_t>(k);
      break;
    }
    char e = l[k + 1];
    if (e == 'n')
      e = '\n';
    else if (e == 't')
      e = '\t';
    text.push_back(e);
    cx.cursor.column = static_cast<std::int32_t>(k + 2);
  }
  bool warned = false;
  for (;;) {
    int c = token_getc(cx);
    if (c == TK_END) {
      token_eof_in_string(cx, opened);
      return TK_END;
    }
    if (c == q) return TK_STRING;
    if (c == '\\') {
      c = token_getc(cx);
      if (c == TK_END) {
        token_eof_in_string(cx, opened);
        return TK_END;
      }
      if (c == 'n')
        c = '\n';
      else if (c == 't')
        c = '\t';
    }
    if (text.size() < kMaxToken) {
      text.push_back(static_cast<char>(c));
    } else if (!warned) {
      warn(&cx, "String too long");
      warned = true;
    }
  }
}

}  // namespace

int token_get(Context& cx) {
  // White space is skipped within a line at once; a line end is white space.
  std::string_view l;
  std::size_t i = 0;
  for (;;) {
    if (cx.cursor.line >= cx.lines) return TK_END;
    l = cx.line(cx.cursor.line);
    i = static_cast<std::size_t>(cx.cursor.column);
    while (i < l.size() && token_is_space(static_cast<unsigned char>(l[i]))) ++i;
    if (i < l.size()) break;
    ++cx.cursor.line;
    cx.cursor.column = 0;
  }
  const int c = static_cast<unsigned char>(l[i]);
  Str& text = cx.run->token_text;
  const bool param = c == '$' || c == '^';
  if (param || token_is_name_char(c)) {
    if (const std::size_t j = token_name_end(l, i); kFastPaths && j != std::string_view::npos) {
      // A name never spans lines: the whole run is taken from the line.
      text.assign(l.data() + i, j - i);
      cx.cursor.column = static_cast<std::int32_t>(j);
      return param ? TK_PARAM : TK_NAME;
    }
    cx.cursor.column = static_cast<std::int32_t>(i + 1);
    text.assign(1, static_cast<char>(c));
    token_name(cx);
    return param ? TK_PARAM : TK_NAME;
  }
  cx.cursor.column = static_cast<std::int32_t>(i + 1);
  text.assign(1, static_cast<char>(c));
  if (c == '"' || c == '\'') return token_string(c, cx);
  return c;
}

int token_expect(int kind, Context& cx) {
  int t = token_get(cx);
  if (t == kind || t == TK_END) return t;
  const Str& text = cx.run->token_text;
  switch (kind) {
    case TK_PARAM:
      fatal(&cx, "Parameter expected instead of '%s'", text);
    case TK_NAME:
      fatal(&cx, "Name expected instead of '%s'", text);
    case TK_STRING:
      fatal(&cx, "String expected instead of '%s'", text);
    default:
      fatal(&cx, "'%c' expected instead of '%s'", kind, text);
  }
}

}  // namespace ryn
