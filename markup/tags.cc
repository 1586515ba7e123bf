// Start and end tags: rule calls handed on, plain tags pushed on the open-tag
// stack, end tags matched against it, and the verbatim content of <pre>.
#include "markup/tags.h"

#include "base/output.h"
#include "base/utf8.h"
#include "core/diag.h"
#include "core/run_state.h"
#include "markup/names.h"
#include "markup/pass.h"
#include "markup/place.h"
#include "markup/raw_text.h"
#include "scanner/token.h"

namespace ryn {
namespace {

// Elements whose end tag HTML lets an author omit: an outer end tag closes
// them, and they may stay open at the end of a run.
bool is_omissible(std::string_view name) {
  return tag_name_in(name, {"p", "li", "dt", "dd", "td", "th", "tr", "thead", "tbody", "tfoot",
                            "caption", "colgroup", "option", "optgroup", "rb", "rt", "rtc", "rp",
                            "head", "body", "html"});
}

// Under -w: where the start tag just pushed was opened, at the '<' that the
// markup pass noted.
[[gnu::noinline]] void tag_note_opened(Context& cx) {
  NoteState& notes = cx.run->notes;
  const std::size_t depth = cx.run->tag_stack.size() - 1;
  if (notes.tag_places.size() <= depth) notes.tag_places.resize(depth + 1);
  notes.tag_places[depth] = note_place(notes, cx.file_name, notes.lt);
}

// The note "<NAME> was opened here" for the tag `name` at `depth` on the
// open-tag stack, when it was opened under -w.
void tag_opened_note(const Context& cx, std::size_t depth, std::string_view name, NoteList& out) {
  const Vec<NotePlace>& places = cx.run->notes.tag_places;
  if (depth >= places.size() || !places[depth].file) return;
  out.push_back(Note{places[depth], message_format("<%s> was opened here", {name})});
}

// The note "the tag began here" at the '<' of the tag being read.
void tag_began_note(const Context& cx, NoteList& out) {
  out.push_back(note_began(cx.run->notes, cx.file_name, cx.run->notes.lt, "tag"));
}

// Under -w, the note on a tag whose rest, read from `start` on, ran to the
// end of the text: where the quoted run left open began, or else the tag's
// '<' that the markup pass noted.
[[gnu::noinline]] void tag_rest_began_note(const Context& cx, Cursor start, Place from,
                                           NoteList& out) {
  const NoteState& notes = cx.run->notes;
  const TagReading reading =
      from.is(PlaceKind::Declaration) ? place_quotes_reading(cx) : place_reading(cx);
  Place place = from;
  Cursor opened;
  for (Cursor at = start; at.line < cx.lines; at = Cursor{at.line + 1, 0}) {
    const std::string_view l = cx.line(at.line);
    for (auto j = static_cast<std::size_t>(at.column); j < l.size(); ++j) {
      const bool before = place_quoted(place);
      place = place_step(place, static_cast<unsigned char>(l[j]),
                         j > 0 ? static_cast<unsigned char>(l[j - 1]) : 0, reading);
      if (!before && place_quoted(place)) opened = Cursor{at.line, static_cast<std::int32_t>(j)};
    }
    place = place_step(place, '\n', 0, reading);
  }
  if (place_quoted(place))
    out.push_back(note_began(notes, cx.file_name, opened, "string"));
  else
    tag_began_note(cx, out);
}

// Under -w, a start tag whose name, the token text, names no rule but is
// followed by '(' at the cursor: most likely a misspelt rule call. Warned
// at its '<', with the loaded rule nearest to the name; the tag is then
// handled as any other.
[[gnu::noinline]] void tag_warn_no_rule(const Context& cx) {
  if (cx.cursor.line >= cx.lines) return;
  const std::string_view l = cx.line(cx.cursor.line);
  const auto at = static_cast<std::size_t>(cx.cursor.column);
  if (at >= l.size() || l[at] != '(') return;
  NoteState& notes = cx.run->notes;
  // Once for each place in the files the author wrote: a loop or a rule
  // called again reads the same tag again.
  const NotePlace place = note_place(notes, cx.file_name, notes.lt);
  std::tuple<std::string, std::int32_t, std::int32_t> key;
  if (place.file) {
    key = {std::string(place.file->data(), place.file->size()), place.at.line, place.at.column};
    if (!notes.warned_once.insert(key).second) return;
  }
  const std::size_t from = message_captured();
  const Str& name = token_text(cx);
  const std::string near = note_nearest(name, [&cx](auto take) {
    for (const Rule& rule : cx.run->rules.oldest_first()) take(rule.name);
  });
  message_noted_at(
      &cx, notes.lt, MessageKind::Warning,
      [&](NoteList& list) {
        if (!near.empty())
          list.push_back(Note{place, message_format("did you mean '%s'?", {near})});
      },
      "Tag <%s( names no rule", name);
  if (place.file && from != kNotCaptured)
    notes.once_given.push_back(NoteState::OnceGiven{std::move(key), from, message_captured()});
}

// Copies the content of a pre element verbatim and writes its end tag.
void pre_copy(Context& cx) {
  Output& out = *cx.out;
  for (;;) {
    int c = token_getc(cx);
    if (c == '<') {
      const Cursor mark = cx.cursor;
      if (token_get(cx) == '/' && token_get(cx) == TK_NAME &&
          tag_is_pre(token_text(cx)) && token_get(cx) == '>') {
        out.write("</pre>");
        return;
      }
      cx.cursor = mark;
    } else if (c == TK_END) {
      fatal_noted(&cx, [&cx](NoteList& notes) { tag_began_note(cx, notes); }, "EOF inside a tag");
    }
    out.put(static_cast<char>(c));
  }
}

// An end tag `</name>` of a void element that is not the innermost open tag
// (only a tag read before HTML5 markup was switched on can have pushed a void
// name): written as it stands, matched against nothing. False when it is no
// such end tag.
bool void_end_tag(Context& cx, std::string_view name) {
  const TagStack& stack = cx.run->tag_stack;
  if (!tag_is_void(name, true) || (!stack.empty() && tag_name_equal(stack.top(), name)))
    return false;
  if (token_get(cx) != '>') fatal(&cx, "'>' expected instead of '%s'", token_text(cx));
  cx.out->write(name);
  cx.out->put('>');
  return true;
}

// An end tag `name` that closes an outer open tag closes the tags inside
// it, when HTML lets their end tags be omitted; nothing is written for them.
// Otherwise the stack stays as it is and the innermost tag is the mismatch.
void omitted_end_tags_close(Context& cx, std::string_view name) {
  TagStack& stack = cx.run->tag_stack;
  std::size_t k = stack.size();
  while (k > 0 && !tag_name_equal(stack.at(k - 1), name)) {
    if (!is_omissible(stack.at(k - 1))) return;
    --k;
  }
  if (k > 0) stack.resize(k);
}

// Pushes a tag name (never empty) on the open-tag stack.
void tag_push(Context& cx, std::string_view name) {
  RYN_ASSERT(cx.run, !name.empty(), "tag");
  cx.run->tag_stack.push(name);
  if (cx.run->notes.on) [[unlikely]]
    tag_note_opened(cx);
}

// Pops the innermost name into the token text; an empty stack leaves the
// empty string there.
void tag_pop(Context& cx) {
  TagStack& stack = cx.run->tag_stack;
  Str& text = cx.run->token_text;
  if (stack.empty()) {
    text.clear();
    return;
  }
  text.assign(stack.top());
  stack.pop();
  // In an XML document what is pushed next is its own.
  if (stack.size() < stack.xml_from) [[unlikely]]
    stack.xml_from = stack.size();
}

// Under HTML5 markup: appends to the token text, a name just read, the rest
// of the tag name that '-' and ':' continue, and moves the cursor behind it.
void tag_name_extend(Context& cx) {
  if (cx.cursor.line >= cx.lines) return;
  const std::string_view l = cx.line(cx.cursor.line);
  const std::size_t i = static_cast<std::size_t>(cx.cursor.column);
  const std::size_t j = tag_name_end(l, i);
  if (j == i) return;
  Str& text = cx.run->token_text;
  // A name that fills the token text already drops the rest silently: a cut
  // of it was reported as it was read.
  const std::size_t room = kMaxToken > text.size() ? kMaxToken - text.size() : 0;
  if (j - i > room) {
    text.append(l, i, room);
    // Placed just behind the first dropped character.
    if (room > 0)
      warn_at(cx, Cursor{cx.cursor.line, static_cast<std::int32_t>(i + room + 1)}, "Name too long");
  } else {
    text.append(l, i, j - i);
  }
  cx.cursor.column = static_cast<std::int32_t>(j);
}

// tag_rule_opened under HTML5 or XML markup, out of the common path.
[[gnu::noinline]] void tag_rule_opened_modern(Context& cx, const Rule& rule, int last) {
  if (last == '/') return;
  Str room;
  const std::string_view name = tag_rule_element(cx, rule, room);
  if (cx.xml_markup() || !tag_is_void(name, true)) tag_push(cx, name);
}

// Under -a, whether the byte at the cursor ends a value that has not begun:
// a blank, a line end, '>' or the end of the text.
bool tag_value_ends(const Context& cx) {
  if (cx.cursor.line >= cx.lines) return true;
  const std::string_view l = cx.line(cx.cursor.line);
  const auto at = static_cast<std::size_t>(cx.cursor.column);
  return at >= l.size() || l[at] == '>' || place_is_blank(static_cast<unsigned char>(l[at]));
}

// Under -x in a Latin-1 document (no -u), the bytes 128-255 of attribute
// values go out as numeric references, as they do in text, so that the
// XML written is ASCII.
bool tag_value_refs(const Context& cx, Place from) {
  return cx.mode.xml && !cx.mode.utf8 && !from.is(PlaceKind::Declaration);
}

// Whether `p` is in an attribute value.
bool tag_in_value(Place p) { return place_quoted(p) || p.is(PlaceKind::Unquoted); }

// Writes `s`, bytes of a start tag read from `place` (tag_value_refs on),
// with the bytes 128-255 of its values as numeric references.
[[gnu::noinline]] void tag_write_xml(Output& out, std::string_view s, Place place,
                                     TagReading reading) {
  std::size_t from = 0;
  for (std::size_t k = 0; k < s.size(); ++k) {
    const auto c = static_cast<unsigned char>(s[k]);
    const Place at = place;
    place = place_step(place, c, k > 0 ? static_cast<unsigned char>(s[k - 1]) : 0, reading);
    if (c < 0x80 || !tag_in_value(at) || !tag_in_value(place)) continue;
    out.write(s.substr(from, k - from));
    out.write(latin1_numeric_reference(c));
    from = k + 1;
  }
  out.write(s.substr(from));
}

// tag_copy_rest_any under -a: the same copy, with each directive group of
// the rest run where it stands and what it writes escaped for the place
// there; the literal bytes move the place along (place_step), so that a tag
// without groups is copied and ends as it would be without -a.
int tag_copy_groups(Context& cx, Place from) {
  const TagReading reading = place_reading(cx);
  const bool refs = tag_value_refs(cx, from);
  PlaceSections sections(cx);
  cx.place = from;
  // A rule call's rest may go on in a value its body began, whose context
  // the call has set; a tag's rest begins outside any.
  if (from.is(PlaceKind::Name) || from.is(PlaceKind::Between)) cx.value_context = ValueContext();
  // As tag_copy_rest_any counts it, with what groups write between attributes.
  int last = 0;
  // Once a group has run right behind the name, nothing that follows it may
  // run on the name in the output: what the stack holds is what was written.
  bool glue = false;
  // Where the last quoted value that the copy read began, for a note.
  Cursor opened;
  while (cx.cursor.line < cx.lines) {
    const std::string_view l = cx.line(cx.cursor.line);
    const char* p = l.data();
    const std::size_t n = l.size();
    Output& out = *cx.out;
    std::size_t i = static_cast<std::size_t>(cx.cursor.column);
    bool group = false;
    for (std::size_t j = i; j < n; ++j) {
      const auto c = static_cast<unsigned char>(p[j]);
      const Place at = cx.place;
      if (c == '<' && j + 1 < n && p[j + 1] == '\\') {
        out.write(std::string_view(p + i, j - i));
        cx.cursor.column = static_cast<std::int32_t>(j + 2);
        sections.enter();
        glue = glue || (from.is(PlaceKind::Name) && last == 0);
        // The group may end on a later line, or loop back in the tag.
        last = place_group(cx, last);
        if (cx.place.is(PlaceKind::Equals) && tag_value_ends(cx)) {
          // An empty value behind '=' would take what follows as the value.
          out.write("\"\"");
          cx.place = Place(PlaceKind::Between);
        }
        group = true;
        break;
      }
      cx.place = place_step(at, c, j > 0 ? static_cast<unsigned char>(p[j - 1]) : 0, reading);
      place_carry(cx.value_context, at, cx.place, c);
      if (cx.value_context.url.unsafe) [[unlikely]] {
        // The author's text completes a scheme that a value began.
        out.write(std::string_view(p + i, j - i));
        cx.cursor.column = static_cast<std::int32_t>(j + 1);
        place_refuse_url(cx);
      }
      if (c >= 0x80 && refs && tag_in_value(cx.place)) [[unlikely]] {
        out.write(std::string_view(p + i, j - i));
        out.write(latin1_numeric_reference(c));
        i = j + 1;
      }
      if (cx.place.is(PlaceKind::Text)) {
        out.write(std::string_view(p + i, j - i));
        cx.cursor.column = static_cast<std::int32_t>(j + 1);
        sections.close();
        return last;
      }
      if (glue && last == 0 && place_runs_on_name(c)) {
        out.write(std::string_view(p + i, j - i));
        out.put(' ');
        i = j;
      }
      if (place_quoted(cx.place) && !place_quoted(at))
        opened = Cursor{cx.cursor.line, static_cast<std::int32_t>(j)};
      last = c;
    }
    if (group) continue;
    out.write(std::string_view(p + i, n - i));
    out.put('\n');
    last = '\n';
    const Place at = cx.place;
    cx.place = place_step(at, '\n', 0, reading);
    place_carry(cx.value_context, at, cx.place, '\n');
    ++cx.cursor.line;
    cx.cursor.column = 0;
  }
  fatal_noted(
      &cx,
      [&](NoteList& notes) {
        if (place_quoted(cx.place))
          notes.push_back(note_began(cx.run->notes, cx.file_name, opened, "string"));
        else
          tag_began_note(cx, notes);
      },
      "EOF inside a string");
}

}  // namespace

std::string_view tag_rule_element(const Context& cx, const Rule& rule, Str& room) {
  if (!cx.modern_markup()) return *rule.tag;
  // The body begins right behind the tag's name as the rule file gave it.
  const std::size_t more = tag_name_end(rule.body, 0);
  if (more == 0) return *rule.tag;
  room.assign(*rule.tag);
  room.append(rule.body, 0, more);
  return room;
}

void tag_rule_opened(Context& cx, const Rule& rule, int last) {
  if (cx.modern_markup()) return tag_rule_opened_modern(cx, rule, last);
  tag_push(cx, *rule.tag);
}

bool tag_lt_opens(const Context& cx, std::string_view line, std::size_t at) {
  if (at >= line.size()) return false;
  const unsigned char c = static_cast<unsigned char>(line[at]);
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '/' || c == '!' || c == '?' ||
      c == '\\')
    return true;
  if (!token_is_name_char(c)) return false;
  return cx.run->rules.find(line.substr(at, tag_name_end(line, at) - at)) != nullptr;
}

int tag_copy_rest_any(Context& cx, Place from) {
  if (cx.mode.attributes && !from.is(PlaceKind::Declaration)) [[unlikely]]
    return tag_copy_groups(cx, from);
  Output& out = *cx.out;
  const Cursor start = cx.cursor;
  // Under -a only a declaration comes here; it holds no group.
  const bool escapes = place_quotes_reading(cx) == TagReading::Classic;
  const TagReading reading = escapes ? TagReading::Classic : TagReading::Quotes;
  const bool refs = tag_value_refs(cx, from);
  // The last byte written outside quotes (a line end counts), for the caller
  // to see whether the tag ended in "/>"; 0 when there was none.
  int last = 0;
  // What a line holds of the tag is written at once.
  Place place = from;
  while (cx.cursor.line < cx.lines) {
    const std::string_view l = cx.line(cx.cursor.line);
    const std::size_t n = l.size();
    const auto i = static_cast<std::size_t>(cx.cursor.column);
    const Place at = place;
    const std::size_t j = place_tag_end_quotes(l.data(), i, n, place, escapes);
    if (refs) [[unlikely]] {
      tag_write_xml(out, l.substr(i, j - i), at, reading);
      if (j == n) out.put('\n');
    }
    if (j < n) {
      if (!refs) out.write(l.substr(i, j - i));
      if (j > i) last = static_cast<unsigned char>(l[j - 1]);
      cx.cursor.column = static_cast<std::int32_t>(j + 1);
      return last;
    }
    if (!refs) {
      out.write(l.substr(i));
      out.put('\n');
    }
    // Within a quoted run the last byte outside quotes is its opening quote.
    last = place.is(PlaceKind::Double) ? '"' : place.is(PlaceKind::Single) ? '\'' : '\n';
    place = place_step(place, '\n', 0, reading);
    ++cx.cursor.line;
    cx.cursor.column = 0;
  }
  fatal_noted(
      &cx, [&](NoteList& notes) { tag_rest_began_note(cx, start, from, notes); },
      "EOF inside a string");
}

void tag_warn_unclosed(const Context& at, std::size_t strict_from) {
  const TagStack& stack = at.run->tag_stack;
  for (std::size_t k = stack.size(); k > 0; --k) {
    const std::string_view name = stack.at(k - 1);
    if (k - 1 < strict_from && is_omissible(name)) continue;
    warn_noted(
        &at, [&](NoteList& notes) { tag_opened_note(at, k - 1, name, notes); },
        "Tag <%s> is never closed", name);
  }
}

void tag_open(Context& cx) {
  const bool html5 = cx.html5_markup();
  if (cx.modern_markup()) tag_name_extend(cx);
  // The hand-over to rule application: a start tag that names a rule is a call.
  if (const Rule* rule = cx.run->rules.find(token_text(cx))) {
    pass_rule_call(cx, *rule);
    return;
  }
  if (cx.run->notes.on) [[unlikely]]
    tag_warn_no_rule(cx);
  Output& out = *cx.out;
  // The token text stays as it is until the tag is copied, unless a group in
  // the tag reads tokens: under -a the name is kept apart.
  std::string_view name = token_text(cx);
  Str kept;
  if (cx.mode.attributes) [[unlikely]] {
    kept = name;
    name = kept;
  }
  out.put('<');
  out.write(name);
  if (tag_is_pre(name) && !cx.xml_markup()) {
    tag_copy_rest(cx, Place(PlaceKind::Name));
    out.put('>');
    pre_copy(cx);
    return;
  }
  const int last = tag_copy_rest(cx, Place(PlaceKind::Name));
  out.put('>');
  if (html5 && raw_text_element(name)) {
    raw_text_copy(cx, name);
    return;
  }
  // XML has no void elements; "/>" closes any element.
  if (cx.xml_markup()) {
    if (last != '/') tag_push(cx, name);
    return;
  }
  const std::size_t depth = cx.run->tag_stack.size();
  tag_plain_opened(cx, name, last);
  if (cx.run->notes.on && cx.run->tag_stack.size() > depth) [[unlikely]]
    tag_note_opened(cx);
}

void tag_close(Context& cx) {
  Output& out = *cx.out;
  const bool html5 = cx.html5_markup();
  out.write("</");
  int t = token_get(cx);
  if (t == TK_NAME) {
    if (cx.modern_markup()) tag_name_extend(cx);
    const Rule* rule = cx.run->rules.find(token_text(cx));
    // The name stays as it is while the token text changes: a rule's element
    // lives with the rule, any other name is copied.
    Str room;
    const std::string_view name = rule != nullptr && rule->tag
                                      ? tag_rule_element(cx, *rule, room)
                                      : std::string_view(room.assign(token_text(cx)));
    if (html5) {
      if (void_end_tag(cx, name)) return;
      omitted_end_tags_close(cx, name);
    }

    tag_pop(cx);
    // The popped name is in the token text until the next token is read.
    const Str& top = token_text(cx);
    if (top.empty()) warn(&cx, "'</%s>' without matching '<%s>'", name, name);
    if (html5 ? !tag_name_equal(top, name) : top != name)
      fatal_noted(
          &cx,
          [&](NoteList& notes) {
            // The popped tag stood where the stack ends now.
            if (!top.empty()) tag_opened_note(cx, cx.run->tag_stack.size(), top, notes);
          },
          "End tag </%s> does not match its begin tag <%s>", name, top);
    // Written as the stack holds it (under -5 the case may differ from `name`).
    const Str written = html5 ? top : Str();
    t = token_get(cx);
    if (t != '>') fatal(&cx, "'>' expected instead of '%s'", token_text(cx));
    out.write(html5 ? written : name);  // without -5, the same bytes as the popped name
    out.put('>');
    return;
  }
  // The popped name stays in the token text: a message about the end of the
  // text right after this end tag quotes it.
  const Str name = token_text(cx);
  tag_pop(cx);
  const Str& top = token_text(cx);
  if (top.empty()) warn(&cx, "'</%s>' without matching '<%s>'", name, name);
  // The token in hand was read before the pop: its own text is quoted.
  if (t != '>') fatal(&cx, "'>' expected instead of '%s'", name);
  out.write(top);
  out.put('>');
}

}  // namespace ryn
