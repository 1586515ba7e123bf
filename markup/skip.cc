// Skipping untaken text. Each reader here follows the one the pass uses for
// the same construct (plain text, comments, tags and their quoted values,
// rule calls, <pre>, tokens, the statements of a group), but writes nothing
// and prints nothing: the end of the text is the one message, about the
// section left open.
#include "markup/skip.h"

#include <cstring>
#include <optional>
#include <string_view>

#include "core/diag.h"
#include "core/run_state.h"
#include "markup/names.h"
#include "markup/place.h"
#include "markup/raw_text.h"
#include "markup/statement.h"
#include "markup/tags.h"
#include "scanner/token.h"

namespace ryn {

namespace {

const char* section_keyword(SectionKind kind) {
  return kind == SectionKind::If ? "if" : kind == SectionKind::While ? "while" : "for";
}

// The place of the keyword that `behind` stands just behind.
Cursor keyword_at(Cursor behind, std::string_view keyword) {
  return Cursor{behind.line, behind.column - static_cast<std::int32_t>(keyword.size())};
}

}  // namespace

void section_unclosed(Context& cx) {
  const Section& s = cx.sections.back();
  fatal_noted_at(
      cx, s.opened,
      [&](NoteList& notes) {
        // The "end" missing may be that of the section closed last inside
        // this one, which then took this one's; not so when that section
        // ended on the line it began.
        if (s.inner_opened.line < 0 || s.inner_opened.line == s.inner_end.line) return;
        const NoteState& state = cx.run->notes;
        const char* inner = section_keyword(s.inner_kind);
        const NotePlace end = note_place(state, cx.file_name, keyword_at(s.inner_end, "end"));
        const NotePlace opened = note_place(state, cx.file_name, s.opened);
        if (!end.file || !opened.file) return;
        std::string text = message_format("this '%s' was closed by the 'end' at ", {inner});
        if (*end.file != *opened.file)
          message_append(text, "%s:", {*end.file});
        message_append(text, "%i:%i; an 'end' of its own may be missing",
                       {end.at.line + 1, end.at.column + 1});
        notes.push_back(Note{note_place(state, cx.file_name, keyword_at(s.inner_opened, inner)),
                             std::move(text)});
      },
      "'%s' without 'end'", section_keyword(s.kind));
}

namespace {

class Skipper {
 public:
  Skipper(Context& cx, SkipUntil until)
      : cx_(cx), until_(until), outer_(cx.sections.size()), place_(cx.place) {}

  // A skip that began inside a tag or raw text stops inside it, at the
  // place where it began: what it passed over is not written.
  const Statement& run(SkipFrom from) { return skip(from); }

 private:
  const Statement& skip(SkipFrom from) {
    if (from != SkipFrom::Text)
      if (const Statement* stop = group(from == SkipFrom::Statement)) return *stop;
    // A section that a group in an actual parameter opens ends in that group.
    if (place_.is(PlaceKind::Actual)) section_unclosed(cx_);
    for (;;) {
      if (!place_.is(PlaceKind::Text)) {
        in_place(true);
      } else {
        text();
        std::string_view name;
        const int t = token(&name);
        if (t != '\\') {
          construct(t, name);
          continue;
        }
      }
      if (const Statement* stop = group(true)) return *stop;
    }
  }

  // The byte at the cursor on its line, without reading it; -1 at the line end.
  int peek() const {
    if (cx_.cursor.line >= cx_.lines) return -1;
    const std::string_view l = cx_.line(cx_.cursor.line);
    const auto at = static_cast<std::size_t>(cx_.cursor.column);
    return at < l.size() ? static_cast<unsigned char>(l[at]) : -1;
  }

  // Under -a: the rest of a start tag or raw text at place_, read as the pass
  // copies it. In the one the skip began in (`own`), returns once the "<\\"
  // of a group is read, and its end is the message about the section left
  // open. In one passed over, its groups are followed for nesting alone
  // (see confined_), and it returns behind its end, place_ back to Text.
  void in_place(bool own) {
    const TagReading reading = place_reading(cx_);
    int before = 0;
    for (;;) {
      const Cursor at = cx_.cursor;
      const int c = next();
      if (c == '<' && peek() == '\\') {
        next();
        if (own) return;
        group(true);
        before = '>';
        continue;
      }
      if (place_raw(place_)) {
        if (c != '<') continue;
        const std::optional<Cursor> end = raw_text_end_at(
            cx_, at, place_.is(PlaceKind::Script) ? "script" : "style");
        if (!end) continue;
        if (own) section_unclosed(cx_);
        cx_.cursor = *end;
        place_ = Place();
        return;
      }
      place_ = place_step(place_, static_cast<unsigned char>(c), static_cast<unsigned char>(before),
                          reading);
      if (place_.is(PlaceKind::Text)) {
        if (own) section_unclosed(cx_);
        return;
      }
      before = c;
    }
  }

  // A start tag or raw text passed over under -a, from place_: the sections
  // its groups open are followed inside it alone, and dropped at its end.
  void confined() {
    confined_ = cx_.sections.size();
    in_place(false);
    cx_.sections.resize(confined_);
    confined_ = kNotConfined;
  }

  // The next character; the end of the text ends the skip with its message.
  int next() {
    const int c = token_getc(cx_);
    if (c == TK_END) section_unclosed(cx_);
    return c;
  }

  int next_nonspace() {
    int c;
    do {
      c = next();
    } while (token_is_space(c));
    return c;
  }

  // The name whose first character (or sigil) was read last: the run of name
  // characters behind it on this line, as far as a token text keeps it.
  std::string_view name_rest() {
    const std::string_view l = cx_.line(cx_.cursor.line);
    const std::size_t i = static_cast<std::size_t>(cx_.cursor.column) - 1;
    std::size_t j = i + 1;
    while (j < l.size() && token_is_name_char(static_cast<unsigned char>(l[j]))) ++j;
    cx_.cursor.column = static_cast<std::int32_t>(j);
    return std::string_view(l.data() + i, j - i).substr(0, kMaxToken);
  }

  // A string literal after its opening quote, escapes included.
  void string_rest(int quote) {
    for (;;) {
      const int c = next();
      if (c == quote) return;
      if (c == '\\') next();
    }
  }

  // One token, as the scanner reads it; a name's text goes to `name`.
  int token(std::string_view* name = nullptr) {
    const int c = next_nonspace();
    if (c == '"' || c == '\'') {
      string_rest(c);
      return TK_STRING;
    }
    if (c == '$' || c == '^') {
      name_rest();
      return TK_PARAM;
    }
    if (token_is_name_char(c)) {
      const std::string_view n = name_rest();
      if (name != nullptr) *name = n;
      return TK_NAME;
    }
    return c;
  }

  // Plain text up to the next '<', which is read.
  void text() {
    while (cx_.cursor.line < cx_.lines) {
      const std::string_view l = cx_.line(cx_.cursor.line);
      const std::size_t i = static_cast<std::size_t>(cx_.cursor.column);
      const void* lt = i < l.size() ? std::memchr(l.data() + i, '<', l.size() - i) : nullptr;
      if (lt != nullptr) {
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(lt) - l.data() + 1);
        cx_.cursor.column = static_cast<std::int32_t>(at);
        // Under HTML5 markup a '<' that opens nothing is text, as the pass reads it.
        if (cx_.html5_markup() && !tag_lt_opens(cx_, l, at)) continue;
        return;
      }
      ++cx_.cursor.line;
      cx_.cursor.column = 0;
    }
    section_unclosed(cx_);
  }

  // What follows '<' and the token `t`, the directive groups aside. A token
  // the pass would refuse is passed over alone.
  void construct(int t, std::string_view name) {
    switch (t) {
      case '!':
      case '?':
        comment(t);
        return;
      case '/':
        // An end tag: a name and its '>', or '>' alone.
        if (token() == TK_NAME) {
          if (cx_.modern_markup()) {
            const std::string_view l = cx_.line(cx_.cursor.line);
            cx_.cursor.column = static_cast<std::int32_t>(
                tag_name_end(l, static_cast<std::size_t>(cx_.cursor.column)));
          }
          token();
        }
        return;
      case TK_NAME:
        start_tag(name);
        return;
      default:
        return;
    }
  }

  void start_tag(std::string_view name) {
    // Under HTML5 and XML markup '-' and ':' continue the name, and the whole
    // name is what may be a rule.
    if (cx_.modern_markup()) {
      const std::string_view l = cx_.line(cx_.cursor.line);
      const std::size_t from = static_cast<std::size_t>(cx_.cursor.column);
      const std::size_t to = tag_name_end(l, from);
      cx_.cursor.column = static_cast<std::int32_t>(to);
      name = std::string_view(name.data(), name.size() + (to - from)).substr(0, kMaxToken);
    }
    if (const Rule* rule = cx_.run->rules.find(name)) {
      // A rule call: its actual parameters as tokens, then the rest of its tag.
      if (!rule->params.empty()) actuals();
      tag_rest();
      return;
    }
    // `name` stays valid over the tag's rest: the lines do not move.
    tag_rest();
    // Elements whose content is raw text, passed over whole up to the end tag
    // that closes them, as the pass copies them.
    if (cx_.html5_markup() && raw_text_element(name) && cx_.mode.attributes) {
      place_ = place_opened(name);
      confined();
      return;
    }
    if (cx_.html5_markup() && raw_text_element(name)) {
      const std::optional<RawTextEnd> end = raw_text_find_end(cx_, name);
      if (!end) section_unclosed(cx_);
      cx_.cursor = end->after;
      return;
    }
    if (tag_is_pre(name) && !cx_.xml_markup()) raw_text(tag_is_pre);
  }

  // A rule call's actual parameters: '(' and names or strings separated by
  // ',' up to ')'; under -a each may be made of names, strings and groups one
  // after another, and a group's sections are followed inside it alone. A
  // token where the call would fail is left to the rest of the tag.
  void actuals() {
    Cursor mark = cx_.cursor;
    if (token() != '(') {
      cx_.cursor = mark;
      return;
    }
    for (;;) {
      mark = cx_.cursor;
      if (actual_part(token())) {
        while (actual_goes_on()) actual_part(token());
        mark = cx_.cursor;
        const int u = token();
        if (u == ')') return;
        if (u == ',') continue;
      }
      cx_.cursor = mark;
      return;
    }
  }

  // The part of an actual parameter that the token `t` just read begins, as
  // the call reads it: false for a token that begins none.
  bool actual_part(int t) {
    if (t == TK_NAME || t == TK_STRING) return true;
    if (t != '<' || !cx_.mode.attributes || peek() != '\\') return false;
    next();
    const std::size_t outer = confined_;
    confined_ = cx_.sections.size();
    group(true);
    cx_.sections.resize(confined_);
    confined_ = outer;
    return true;
  }

  // Under -a, whether another part of the same actual parameter follows at
  // once (see rule_actual_goes_on).
  bool actual_goes_on() {
    if (!cx_.mode.attributes) return false;
    const int c = peek();
    if (c < 0) return false;
    if (token_is_name_char(c) || c == '"' || c == '\'') return true;
    if (c != '<') return false;
    const std::string_view l = cx_.line(cx_.cursor.line);
    const auto at = static_cast<std::size_t>(cx_.cursor.column) + 1;
    return at < l.size() && l[at] == '\\';
  }

  // The rest of a start tag (from its name), a declaration or a processing
  // instruction up to its '>', read as the pass copies it.
  void tag_rest(Place from = Place(PlaceKind::Name)) {
    if (cx_.mode.attributes && !from.is(PlaceKind::Declaration)) {
      place_ = from;
      confined();
      return;
    }
    const TagReading reading =
        from.is(PlaceKind::Declaration) ? place_quotes_reading(cx_) : place_reading(cx_);
    Place place = from;
    int before = 0;
    for (;;) {
      const int c = next();
      place = place_step(place, static_cast<unsigned char>(c), static_cast<unsigned char>(before),
                         reading);
      if (place.is(PlaceKind::Text)) return;
      before = c;
    }
  }

  // A comment, declaration or processing instruction after '<' and `k`.
  void comment(int k) {
    if (k == '!' && cx_.xml_markup() && cx_.cursor.line < cx_.lines &&
        cx_.line(cx_.cursor.line)
            .substr(static_cast<std::size_t>(cx_.cursor.column))
            .starts_with("[CDATA[")) {
      through("]]>");
      return;
    }
    bool is_comment = false;
    if (k == '!' && next() == '-') is_comment = next() == '-';
    if (!is_comment) {
      tag_rest(Place(PlaceKind::Declaration));
      return;
    }
    // A comment runs to the first "-->", which never spans a line end.
    through("-->");
  }

  // The text up to and including the first `end`.
  void through(std::string_view end) {
    while (cx_.cursor.line < cx_.lines) {
      const std::string_view l = cx_.line(cx_.cursor.line);
      const std::size_t at = l.find(end, static_cast<std::size_t>(cx_.cursor.column));
      if (at != std::string_view::npos) {
        cx_.cursor.column = static_cast<std::int32_t>(at + end.size());
        return;
      }
      ++cx_.cursor.line;
      cx_.cursor.column = 0;
    }
    section_unclosed(cx_);
  }

  // Raw text up to and including an end tag whose name `is_end` accepts;
  // any other '<' is text. Only the bytes of such a tag are looked at: a
  // quote behind a '<' is text, not a literal that would run on to the end.
  template <class IsEnd>
  void raw_text(IsEnd is_end) {
    for (;;) {
      if (next() != '<') continue;
      const Cursor mark = cx_.cursor;
      if (next_nonspace() == '/' && token_is_name_char(next_nonspace()) && is_end(name_rest()) &&
          next_nonspace() == '>')
        return;
      cx_.cursor = mark;
    }
  }

  // A directive group from the start of a statement, or from inside one when
  // `at_statement` is false. Returns the statement the skip stops at, or
  // null once the group's '>' is read.
  const Statement* group(bool at_statement) {
    if (!at_statement && statement_rest() == '>') return nullptr;
    for (;;) {
      const int c = next_nonspace();
      if (c == '>') return nullptr;
      if (c == ';') continue;
      if (c == '!') {
        while (next() != '\n') {
        }
        continue;
      }
      if (token_is_name_char(c)) {
        const std::string_view name = name_rest();
        // A variable hides a keyword here as well as when the group runs.
        const Statement* st = cx_.run->vars.find(name) != nullptr ? nullptr : statement_find(name);
        if (st != nullptr && st->effect != SectionEffect::None)
          if (const Statement* stop = structure(*st, name)) return stop;
      } else if (c == '"' || c == '\'') {
        string_rest(c);
      }
      if (statement_rest() == '>') return nullptr;
    }
  }

  // Follows the nesting for the statement `st`, which does something to
  // sections; returns it when the skip stops at it, its keyword left in the
  // token text.
  const Statement* structure(const Statement& st, std::string_view name) {
    if (st.effect == SectionEffect::Opens) {
      Section s{st.opens, cx_.cursor};
      cx_.sections.push_back(s);
      return nullptr;
    }
    if (confined_ != kNotConfined) {
      // Inside a tag passed over, no keyword ends the skip.
      if (st.effect == SectionEffect::Closes && cx_.sections.size() > confined_)
        section_close(cx_.sections, cx_.cursor);
      return nullptr;
    }
    const bool own = cx_.sections.size() == outer_;
    if (st.effect == SectionEffect::Closes && !own) {
      section_close(cx_.sections, cx_.cursor);
      return nullptr;
    }
    if (st.effect == SectionEffect::Continues && (!own || until_ != SkipUntil::Part)) return nullptr;
    cx_.run->token_text.assign(name);
    return &st;
  }

  // The rest of a statement up to its ';' or '>', which it returns; string
  // literals are passed over whole.
  int statement_rest() {
    for (;;) {
      const int c = next();
      if (c == ';' || c == '>') return c;
      if (c == '"' || c == '\'') string_rest(c);
    }
  }

  Context& cx_;
  const SkipUntil until_;
  // The sections below this index were open when the skip began; the last of
  // them is the one being skipped.
  const std::size_t outer_;
  // Where the skip stands (inside a tag or raw text only under -a).
  Place place_;
  // Inside a tag or raw text passed over, the number of sections open when
  // it began: those its groups open are its own.
  static constexpr std::size_t kNotConfined = static_cast<std::size_t>(-1);
  std::size_t confined_ = kNotConfined;
};

}  // namespace

const Statement& markup_skip(Context& cx, SkipUntil until, SkipFrom from) {
  return Skipper(cx, until).run(from);
}

}  // namespace ryn
