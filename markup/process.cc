// The markup pass and its copy routines.
#include "markup/process.h"

#include <cstring>

#include "base/output.h"
#include "base/utf8.h"
#include "core/diag.h"
#include "core/run_state.h"
#include "markup/byte_scan.h"
#include "markup/pass.h"
#include "markup/skip.h"
#include "markup/tag_line.h"
#include "markup/tags.h"
#include "scanner/token.h"

namespace ryn {
namespace {

// Writes a byte of 128 to 255 as its character reference: by number in XML,
// else as HTML names it.
void write_entity(Output& out, const ReferenceTable& refs, unsigned char c) {
  out.write(std::string_view(refs.text[c - 128], refs.size[c - 128]));
}

// The references of text in the mode of `cx`: under -u those of the bytes
// outside UTF-8 sequences.
const ReferenceTable& references_of(const Context& cx) {
  if (cx.mode.utf8) return cx.xml_markup() ? kStrayNumericReferences : kStrayReferences;
  return cx.xml_markup() ? kNumericReferences : kLatin1References;
}

// An end tag in text mode: read and dropped, never matched.
void end_tag_drop(Context& cx) {
  int t = token_get(cx);
  if (t == '>') return;
  if (t != TK_NAME) fatal(&cx, "Name expected instead of '%s'", token_text(cx));
  token_expect('>', cx);
}

// Copies plain text up to the next '<' (consumed, not written): 1, or 0 at
// the end of the text. A call that the rules take whole from its line is
// written with the text; any other start tag that names a rule is read up
// to the end of its name, as tag_open reads it, and its rule set in `call`.
template <bool modes>
int plain_copy(Context& cx, const Rule*& call);

// Under -w: notes where the '<' of the construct that plain_copy stopped at
// stands, for the notes that point at it. It is just behind the cursor, or,
// for a call (`call`), in front of the name just read.
[[gnu::noinline]] void note_lt(Context& cx, bool call) {
  Cursor& lt = cx.run->notes.lt;
  lt = cx.cursor;
  lt.column -= call ? static_cast<std::int32_t>(token_text(cx).size()) + 1 : 1;
}
// Copies a comment, declaration or processing instruction after '<' and `k`.
void comment_copy(Context& cx, int k);

// The pass, as the common case runs it or (`modes`) with -c or -a on: the
// lines of the common case pay nothing for them.
template <bool modes>
void markup_run(Context& cx) {
  const Rule* call = nullptr;
  while (plain_copy<modes>(cx, call)) {
    if (cx.run->notes.on) [[unlikely]]
      note_lt(cx, call != nullptr);
    if (call != nullptr) {
      if constexpr (modes) cx.line_holds_more = true;
      pass_rule_call(cx, *call);
      call = nullptr;
      continue;
    }
    int t = token_get(cx);
    // Under -c a line is decided by what it holds: anything but a group
    // keeps it, whatever that writes.
    if constexpr (modes) cx.line_holds_more = cx.line_holds_more || t != '\\';
    switch (t) {
      case '!':
      case '?':
        comment_copy(cx, t);
        break;
      case '/':
        if (cx.mode.html)
          tag_close(cx);
        else
          end_tag_drop(cx);
        break;
      case '\\':
        // A directive group: one statement run per call, as long as the
        // last statement ended with ';'.
        cx.line_groups = true;
        do {
          pass_directive_group(cx);
        } while (token_first(cx) == ';');
        break;
      case TK_NAME:
        tag_open(cx);
        break;
      default:
        fatal(&cx, "Name expected instead of '%s'", token_text(cx));
    }
    // The output is not flushed after each construct: it stays buffered until
    // something may read the file (a directive touching the file system), a
    // close or an abort.
  }
  if (!cx.sections.empty()) section_unclosed(cx);
}

[[gnu::noinline]] void markup_run_modes(Context& cx) { markup_run<true>(cx); }

}  // namespace

void markup_process(Context& cx) {
  // One test of both flags: with a second branch here GCC lays out the
  // common case's copy otherwise, and plain text costs 3 % more.
  if (cx.mode.compact | cx.mode.attributes) [[unlikely]]
    return markup_run_modes(cx);
  markup_run<false>(cx);
}

namespace {

// Where the scan of plain text from p[j] stops: at a '<', at a byte that the
// pass writes otherwise (128 or more, in HTML), or at n.
[[gnu::always_inline]] inline std::size_t plain_scan(bool html, const char* p, std::size_t j,
                                                    std::size_t n) {
  if (html) return scan_html_text(p, j, n);
  // An empty line's view may hold no pointer, which memchr must not get.
  if (j == n) return n;
  const void* lt = std::memchr(p + j, '<', n - j);
  return lt != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lt) - p) : n;
}

// The byte p[j] of 128 or more where the scan stopped, in a run of text
// that began at p[i]: a well-formed UTF-8 sequence under -u stays in the
// run; any other byte ends the run, which is written, and goes out as its
// character reference, the next run beginning behind it. Returns where the
// scan goes on.
[[gnu::always_inline]] inline std::size_t plain_high_byte(Output& out, const ReferenceTable& refs, bool utf8,
                                                         const char* p, std::size_t& i,
                                                         std::size_t j, std::size_t n) {
  if (utf8) {
    if (const std::size_t k = utf8_length(p + j, n - j)) return j + k;
  }
  out.write(std::string_view(p + i, j - i));
  write_entity(out, refs, static_cast<unsigned char>(p[j]));
  i = j + 1;
  return i;
}

// A '<' at p[j] that opens nothing under HTML5 markup, in a run of text
// that began at p[i]: HTML reads it as text, and it goes out as a character
// reference, since a page that holds it bare is not valid. The run is
// written and the next one begins behind it; returns where the scan goes on.
// Out of line: the copy's loop stays as tight as without it.
[[gnu::noinline, gnu::cold]] std::size_t plain_lone_lt(Output& out, const char* p, std::size_t& i,
                                                       std::size_t j) {
  out.write(std::string_view(p + i, j - i));
  out.write("&lt;");
  i = j + 1;
  return i;
}

// Writes the plain text of p[i, n) up to the first '<' as the pass writes
// it; returns where that '<' stands, or n.
[[gnu::always_inline]] inline std::size_t plain_put(const Context& cx, Output& out, const char* p,
                                                   std::size_t i, std::size_t n) {
  // Read once: a write to the output may alias any byte of the context.
  const bool html = cx.mode.html;
  const bool utf8 = cx.mode.utf8;
  const ReferenceTable& refs = references_of(cx);
  std::size_t j = i;
  for (;;) {
    j = plain_scan(html, p, j, n);
    if (j == n || p[j] == '<') break;
    j = plain_high_byte(out, refs, utf8, p, i, j, n);
  }
  out.write(std::string_view(p + i, j - i));
  return j;
}

// After tags and calls passed over in the text, the token text holds what
// reading the last one as tokens leaves: a start tag's name or what a call
// leaves (`passed`, empty when nothing was passed over), or the '>' of an
// end tag. What comes next may quote it (the end of the text right after a '<').
void plain_passed(Context& cx, std::string_view passed, bool end) {
  if (passed.empty()) return;
  if (end)
    cx.run->token_text.assign(1, '>');
  else
    cx.run->token_text.assign(passed);
}

bool is_blank_run(std::string_view s) {
  for (const char c : s)
    if (c != ' ' && c != '\t') return false;
  return true;
}

// Under -c: a line begins, and what it writes may be taken back at its end.
void compact_line_begin(Context& cx, Output& out) {
  out.hold();
  cx.line_start = out.position();
  cx.line_groups = false;
  cx.line_holds_more = false;
}

// Writes `run`, the line's own text: under -c (`compact`, in the pass of
// the other modes), blanks alone are held, to be taken back with the line,
// and any other text keeps the line.
template <bool modes>
[[gnu::always_inline]] inline void line_text_write(Context& cx, Output& out, std::string_view run,
                                                   bool compact) {
  if constexpr (modes) {
    if (compact && !run.empty()) {
      if (is_blank_run(run)) return out.write_held(run);
      cx.line_holds_more = true;
    }
  }
  out.write(run);
}

// Under -c, at the end of a line whose last text has been written: whether
// the line writes nothing, its line end included, which is so when a
// directive group began on it, it holds nothing else but blanks, and
// nothing but its own blanks was written since it began (its groups print
// nothing); those are taken back. What the line holds decides, not only
// what was written: a call or end tag that writes nothing keeps the line,
// and so does text in front of an inclusion whose last line was taken out.
bool compact_line_dropped(Context& cx, Output& out) {
  return cx.line_groups && !cx.line_holds_more && out.drop_held(cx.line_start);
}

template <bool modes>
int plain_copy(Context& cx, const Rule*& call) {
  Output& out = *cx.out;
  // Kept here: a write to the output may alias any byte of the context.
  const bool html = cx.mode.html;
  const bool utf8 = cx.mode.utf8;
  const ReferenceTable& refs = references_of(cx);
  const bool html5 = cx.html5_markup();
  const bool compact = modes && cx.mode.compact;
  const bool groups = modes && cx.mode.attributes;
  // The name of the last tag passed over and whether it was an end tag, or
  // what the last call passed over leaves.
  std::string_view passed;
  bool passed_end = false;
  while (cx.cursor.line < cx.lines) {
    const std::string_view l = cx.line(cx.cursor.line);
    const char* p = l.data();
    const std::size_t n = l.size();
    // Bytes from i on are written as they stand up to j, where the scan
    // goes on: the text and the tags that need no more than the open-tag
    // stack are written together, in one piece.
    std::size_t i = static_cast<std::size_t>(cx.cursor.column);
    std::size_t j = i;
    if constexpr (modes) {
      if (compact && i == 0) compact_line_begin(cx, out);
    }
    for (;;) {
      j = plain_scan(html, p, j, n);
      if (j == n) break;
      if (p[j] == '<') {
        std::string_view name;
        if (const std::size_t end = tag_in_line(cx, l, j, name, call, groups)) {
          passed = name;
          passed_end = p[j + 1] == '/';
          j = end;
          continue;
        }
        if (call != nullptr) {
          line_text_write<modes>(cx, out, std::string_view(p + i, j - i), compact);
          if constexpr (modes) cx.line_holds_more = true;
          const auto behind = static_cast<std::size_t>(name.data() + name.size() - p);
          if (call->plain_expansion) {
            std::string_view left;
            if (const std::size_t end = pass_rule_call_in_line(cx, *call, l, behind, left)) {
              // Read on behind the call, as from the start of a line. A
              // jump, not a `continue` of the scan: so the compiler keeps
              // the copy's loop tighter (4 % fewer instructions on plain text).
              call = nullptr;
              passed = left;
              passed_end = false;
              cx.cursor.column = static_cast<std::int32_t>(end);
              goto read_on;
            }
          }
          // The call's name is the token just read.
          cx.cursor.column = static_cast<std::int32_t>(behind);
          cx.run->token_text.assign(name);
          return 1;
        }
        if (!html5 || tag_lt_opens(cx, l, j + 1)) {
          line_text_write<modes>(cx, out, std::string_view(p + i, j - i), compact);
          cx.cursor.column = static_cast<std::int32_t>(j + 1);
          plain_passed(cx, passed, passed_end);
          return 1;
        }
        if constexpr (modes) cx.line_holds_more = true;
        j = plain_lone_lt(out, p, i, j);
        continue;
      }
      if constexpr (modes) cx.line_holds_more = true;
      j = plain_high_byte(out, refs, utf8, p, i, j, n);
    }
    line_text_write<modes>(cx, out, std::string_view(p + i, n - i), compact);
    if (!(compact && compact_line_dropped(cx, out)) &&
        (cx.final_line_end || cx.cursor.line + 1 < cx.lines))
      out.put('\n');
    ++cx.cursor.line;
    cx.cursor.column = 0;
  read_on:;
  }
  plain_passed(cx, passed, passed_end);
  return 0;
}


}  // namespace

void markup_write_text(Context& cx, std::string_view text) {
  plain_put(cx, *cx.out, text.data(), 0, text.size());
}

namespace {

// Copies a CDATA section from the cursor, just behind its "<!", through its
// "]]>", line ends included: nothing in it is markup. The loop is the
// comment's of comment_copy again: one helper for both changed how GCC
// compiles the pass around it, 5 % more instructions on plain text.
[[gnu::noinline]] void cdata_copy(Context& cx) {
  Output& out = *cx.out;
  constexpr std::string_view end = "]]>";
  while (cx.cursor.line < cx.lines) {
    const std::string_view l = cx.line(cx.cursor.line);
    const std::size_t i = static_cast<std::size_t>(cx.cursor.column);
    const std::size_t at = i < l.size() ? l.find(end, i) : std::string_view::npos;
    if (at != std::string_view::npos) {
      out.write(l.substr(i, at + end.size() - i));
      cx.cursor.column = static_cast<std::int32_t>(at + end.size());
      return;
    }
    if (i < l.size()) out.write(l.substr(i));
    out.put('\n');
    ++cx.cursor.line;
    cx.cursor.column = 0;
  }
  fatal_noted(
      &cx,
      [&cx](NoteList& notes) {
        notes.push_back(note_began(cx.run->notes, cx.file_name, cx.run->notes.lt, "section"));
      },
      "EOF inside a CDATA section");
}

// Whether a CDATA section begins at the cursor, just behind its "<!".
bool cdata_begins(const Context& cx) {
  if (!cx.xml_markup() || cx.cursor.line >= cx.lines) return false;
  const std::string_view l = cx.line(cx.cursor.line);
  return l.substr(static_cast<std::size_t>(cx.cursor.column)).starts_with("[CDATA[");
}

void comment_copy(Context& cx, int k) {
  Output& out = *cx.out;
  out.put('<');
  out.put(static_cast<char>(k));
  if (k == '!' && cdata_begins(cx)) return cdata_copy(cx);
  bool comment = false;
  if (k == '!') {
    int c = token_getc(cx);
    if (c != TK_END) out.put(static_cast<char>(c));
    if (c == '-') {
      c = token_getc(cx);
      if (c != TK_END) out.put(static_cast<char>(c));
      comment = c == '-';
    }
  }
  if (!comment) {
    tag_copy_rest(cx, Place(PlaceKind::Declaration));
    out.put('>');
    return;
  }
  // The comment runs through the first "-->"; a line end is never part of one.
  while (cx.cursor.line < cx.lines) {
    const std::string_view l = cx.line(cx.cursor.line);
    const std::size_t i = static_cast<std::size_t>(cx.cursor.column);
    const std::size_t end = i < l.size() ? l.find("-->", i) : std::string_view::npos;
    if (end != std::string_view::npos) {
      out.write(l.substr(i, end + 3 - i));
      cx.cursor.column = static_cast<std::int32_t>(end + 3);
      return;
    }
    if (i < l.size()) out.write(l.substr(i));
    out.put('\n');
    ++cx.cursor.line;
    cx.cursor.column = 0;
  }
  fatal_noted(
      &cx,
      [&cx](NoteList& notes) {
        notes.push_back(note_began(cx.run->notes, cx.file_name, cx.run->notes.lt, "comment"));
      },
      "Invalid html comment tag");
}

}  // namespace

}  // namespace ryn
