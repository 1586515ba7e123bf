// Rule calls: the actual parameters, their substitution into the body, and
// the expansion processed (text rules) or written as a start tag (tag rules).

#include <algorithm>
#include <new>
#include <optional>

#include "base/fast_paths.h"
#include "base/output.h"
#include "core/diag.h"
#include "core/run_state.h"
#include "markup/byte_scan.h"
#include "markup/escape.h"
#include "markup/place.h"
#include "markup/pass.h"
#include "markup/process.h"
#include "markup/raw_text.h"
#include "markup/tags.h"
#include "rules/rule.h"
#include "scanner/token.h"

namespace ryn {

/// The buffers a rule call reads its actual parameters into and puts an
/// expansion together in: read and used up before the expansion is
/// processed, so nested calls never meet them.
struct RuleCallBuffers {
  /// The actual parameters of the call: the values, and for values read as
  /// tokens their bytes in a row and where each ends.
  Vec<std::string_view> values;
  Str bytes;
  Vec<std::size_t> ends;
  /// Under -a, the parts of `bytes` that groups printed, which are data:
  /// triples of the actual parameter's index and the part's offsets, from
  /// and to.
  Vec<std::size_t> data;
  /// The expansion of a text rule's call put together in one piece, when it
  /// is written without a nested pass.
  Str expansion;
};

namespace {

// The run's rule-call buffers, made at the first call that needs them.
RuleCallBuffers& call_buffers(RunState& run) {
  if (run.rule_call_buffers == nullptr) [[unlikely]] {
    void* p = mem_alloc(sizeof(RuleCallBuffers));
    run.rule_call_buffers = {new (p) RuleCallBuffers, [](RuleCallBuffers* b) {
                               b->~RuleCallBuffers();
                               mem_free(b);
                             }};
  }
  return *run.rule_call_buffers;
}

// The size of the line table that an expansion reaching the last line
// number would need: one 8-byte slot per line number.
constexpr std::int32_t kLineTableBytes = kMaxLines * 8;

// Ends the line being built in the store of `xcx` and starts a new one.
void expansion_store_line(Context& xcx) {
  if (xcx.lines + 1 >= kMaxLines)
    fatal_alloc(xcx, Cursor{kMaxLines - 1, xcx.cursor.column}, kLineTableBytes);
  LineStore& store = xcx.store();
  xcx.push_kept_line(store.take(store.open().size()));
  xcx.cursor.line = xcx.lines;
}

[[gnu::always_inline]] inline void append_checked(LineStore& line, std::string_view s) {
  const std::size_t held = line.open_size();
  if (s.size() > kMaxLineBytes - held) mem_fail(held + s.size());
  line.append(s);
}

// The actual parameters of the call being expanded, in order: views into
// the calling line, into the call buffers when they were read as tokens, or
// held by the caller.
struct Actuals {
  const std::string_view* values = nullptr;
  std::size_t count = 0;
  /// Whether no value holds a '<' or a byte above 127.
  bool plain = true;
  /// Under -a, the parts of the values that groups printed, as triples of
  /// the value's index and offsets from `base` (the call buffers' bytes);
  /// none without them.
  const std::size_t* data = nullptr;
  std::size_t data_size = 0;
  const char* base = nullptr;
  std::size_t size() const { return count; }
  std::string_view operator[](std::size_t k) const { return values[k]; }
};

// Whether `s` holds no '<' and no byte above 127.
bool is_plain_text(std::string_view s) { return scan_html_text(s.data(), 0, s.size()) == s.size(); }

// The most actual parameters a call taken whole from its line may have.
constexpr std::size_t kInLineActuals = 8;

// The common call: its whole list of actual parameters on line `l` from
// index `i` on, names and string literals without backslashes, blanks
// between them. Passes each value to `put`, which returns false to give up
// (too many of them), and returns the index behind the ')'; any other form
// gives 0. `plain` is cleared when a value is not plain text.
template <class Put>
[[gnu::always_inline]] inline std::size_t rule_scan_actuals(std::string_view l, std::size_t i,
                                                            bool& plain, Put put) {
  const char* p = l.data();
  const std::size_t n = l.size();
  // Blanks are rare here: one compare tells most other bytes.
  auto blanks = [&] {
    while (i < n && static_cast<unsigned char>(p[i]) <= ' ' &&
           token_is_space(static_cast<unsigned char>(p[i])))
      ++i;
  };
  blanks();
  if (i == n || p[i] != '(') return 0;
  ++i;
  for (;;) {
    blanks();
    if (i == n) return 0;
    const char c = p[i];
    std::size_t from, to;
    const bool name = token_is_name_char(static_cast<unsigned char>(c));
    if (name) {
      from = i;
      to = i = token_name_end(l, i);
    } else if (c == '"' || c == '\'') {
      from = i + 1;
      i = token_literal_end(l, i);
      to = i - 1;
    } else {
      return 0;
    }
    // Names and literals that token_get would not take whole decline.
    if (i == std::string_view::npos) return 0;
    blanks();
    if (i == n || (p[i] != ')' && p[i] != ',')) return 0;
    const std::string_view value(p + from, to - from);
    // A name is plain text by its characters.
    if (!name && !is_plain_text(value)) plain = false;
    if (!put(value)) return 0;
    if (p[i++] == ')') return i;
  }
}

// The common call read from the line at the cursor into `values`, with the
// cursor behind the ')', as the token reads of rule_read_actuals would leave
// it: true. Any other form gives false with nothing changed but `values`.
bool rule_read_actuals_on_line(Context& cx, Vec<std::string_view>& values, bool& plain) {
  if (!kFastPaths || cx.cursor.line >= cx.lines) return false;
  const std::size_t end = rule_scan_actuals(cx.line(cx.cursor.line),
                                            static_cast<std::size_t>(cx.cursor.column), plain,
                                            [&values](std::string_view value) {
                                              values.push_back(value);
                                              return true;
                                            });
  if (end == 0) return false;
  cx.cursor.column = static_cast<std::int32_t>(end);
  return true;
}

// "Wrong number of actual parameters", `given` the number the call gives;
// under -w noted with the counts and where the rule was defined.
[[noreturn, gnu::noinline]] void rule_wrong_count(const Context& cx, const Rule& rule,
                                                  std::size_t given) {
  fatal_noted(
      &cx,
      [&](NoteList& notes) {
        const NoteState& state = cx.run->notes;
        notes.push_back(Note{note_place(state, cx.file_name, cx.cursor),
                             message_format("rule '%s' takes %u, the call gives %u",
                                            {rule.name, rule.params.size(), given})});
        notes.push_back(Note{NotePlace{SharedStr(rule.file), rule.defined_at}, "defined here"});
      },
      "Wrong number of actual parameters");
}

// The fatal `fmt` (with the token text) about an actual parameter at `at`
// that holds a byte no name holds and is not quoted; under -w noted with
// the value quoted, up to the ',' or ')' on its line.
[[noreturn, gnu::noinline]] void rule_unquoted_value(const Context& cx, Cursor at,
                                                     std::string_view fmt) {
  fatal_noted(
      &cx,
      [&](NoteList& notes) {
        if (at.line >= cx.lines) return;
        const std::string_view l = cx.line(at.line);
        const auto from = static_cast<std::size_t>(std::max(at.column, 0));
        std::size_t to = std::min(l.find_first_of(",)", from), l.size());
        while (to > from && token_is_space(static_cast<unsigned char>(l[to - 1]))) --to;
        const std::string_view value = l.substr(from, to - from);
        if (value.empty() || value.find_first_of("\"'\\") != std::string_view::npos) return;
        std::size_t odd = 0;
        while (odd < value.size() && token_is_name_char(static_cast<unsigned char>(value[odd])))
          ++odd;
        if (odd == value.size()) return;
        notes.push_back(Note{note_place(cx.run->notes, cx.file_name, at),
                             message_format("a value holding '%c' is written in quotes: \"%s\"",
                                            {value[odd], value})});
      },
      fmt, token_text(cx));
}

// "',' expected instead of '%s'" about the token just read. Right behind a
// name, with no blank between, it is most likely a byte of that value that
// no name holds: noted so under -w.
[[noreturn, gnu::noinline]] void rule_no_comma(const Context& cx) {
  // The token ends at the cursor, on its line.
  const auto size = static_cast<std::int32_t>(token_text(cx).size());
  const Cursor bad{cx.cursor.line, cx.cursor.column - size};
  if (bad.line < cx.lines && bad.column > 0) {
    const std::string_view l = cx.line(bad.line);
    auto from = static_cast<std::size_t>(bad.column);
    while (from > 0 && token_is_name_char(static_cast<unsigned char>(l[from - 1]))) --from;
    if (from < static_cast<std::size_t>(bad.column))
      rule_unquoted_value(cx, Cursor{bad.line, static_cast<std::int32_t>(from)},
                          "',' expected instead of '%s'");
  }
  fatal(&cx, "',' expected instead of '%s'", token_text(cx));
}

// Appends to `bytes` the part of an actual parameter that the token `t` just
// read begins: a name or a literal, or under -a a directive group, which
// runs and gives what it prints, its place in `bytes` added to `data` as a
// part of the actual parameter `k` (but for what `raw` printed there, which
// is markup). False for any other token.
bool rule_actual_part(Context& cx, int t, Str& bytes, std::size_t k, Vec<std::size_t>& data) {
  if (t == TK_NAME || t == TK_STRING) {
    bytes.append(token_text(cx));
    return true;
  }
  if (t != '<' || !cx.mode.attributes || cx.cursor.line >= cx.lines) return false;
  const std::string_view l = cx.line(cx.cursor.line);
  const auto at = static_cast<std::size_t>(cx.cursor.column);
  if (at >= l.size() || l[at] != '\\') return false;
  cx.cursor.column += 1;
  const GroupValue value = place_group_value(cx);
  mem_check_length(bytes.size() + value.text.size());
  const std::size_t base = bytes.size();
  bytes.append(value.text);
  std::size_t from = 0;
  // A group that printed nothing gives an empty part of data, which is
  // written as such (an empty value behind '=' as "").
  auto add = [&](std::size_t to) {
    if (to > from || value.text.empty()) {
      data.push_back(k);
      data.push_back(base + from);
      data.push_back(base + to);
    }
  };
  for (std::size_t r = 0; r < value.raw.size(); r += 2) {
    add(value.raw[r]);
    from = value.raw[r + 1];
  }
  add(value.text.size());
  return true;
}

// Under -a, whether another part of the same actual parameter follows at
// once, with no blank before it: a name after a literal or a group, a
// literal, or a group.
bool rule_actual_goes_on(const Context& cx) {
  if (!cx.mode.attributes || cx.cursor.line >= cx.lines) return false;
  const std::string_view l = cx.line(cx.cursor.line);
  const auto at = static_cast<std::size_t>(cx.cursor.column);
  if (at >= l.size()) return false;
  const auto c = static_cast<unsigned char>(l[at]);
  return token_is_name_char(c) || c == '"' || c == '\'' ||
         (c == '<' && at + 1 < l.size() && l[at + 1] == '\\');
}

constexpr std::size_t kNotNoted = static_cast<std::size_t>(-1);

// Under -w, before the actual parameters of a call of `rule` are read: a
// call inside an expansion of `rule` itself, most often an element of the
// rule's name meant to be written as it stands, is noted under every
// message about them. Returns the number of reading notes before it, for
// rule_noted_read.
[[gnu::noinline]] std::size_t rule_noted_reading(const Context& cx, const Rule& rule) {
  NoteState& notes = cx.run->notes;
  const std::size_t before = notes.reading.size();
  for (const NoteFrame& f : notes.frames) {
    if (f.rule != &rule) continue;
    notes.reading.push_back(ReadingNote{
        notes.frames.size(),
        Note{note_place(notes, cx.file_name, notes.lt),
             message_format("'<%s' here is a call of rule '%s', inside its own expansion",
                            {rule.name, rule.name})}});
    break;
  }
  return before;
}

// Under -w, once the actual parameters are read: the notes given while they
// were read are taken back.
[[gnu::noinline]] void rule_noted_read(const Context& cx, std::size_t before) {
  cx.run->notes.reading.resize(before);
}

// Any call: the actual parameters read as tokens into the call buffers.
// At the end of the text each check below meets TK_END and shows
// the previous token's text.
[[gnu::noinline]] void rule_read_actual_tokens(const Rule& rule, Context& cx,
                                               Vec<std::string_view>& values, bool& plain) {
  RuleCallBuffers& buffers = call_buffers(*cx.run);
  // Under -a a group in the parameters may call rules itself, which use the
  // run's buffers: the parameters are read into buffers of this call first.
  Str own_bytes;
  Vec<std::size_t> own_ends, own_data;
  const bool own = cx.mode.attributes;
  Str& bytes = own ? own_bytes : buffers.bytes;
  Vec<std::size_t>& ends = own ? own_ends : buffers.ends;
  bytes.clear();
  ends.clear();
  buffers.data.clear();
  // Under -w, the notes given while the values are read are taken back
  // below (a fatal error ends the run).
  const std::size_t noted = cx.run->notes.on ? rule_noted_reading(cx, rule) : kNotNoted;
  token_expect('(', cx);
  for (;;) {
    int t = token_get(cx);
    if (!rule_actual_part(cx, t, bytes, ends.size(), own_data)) {
      // The token ends at the cursor, on its line.
      const std::size_t size = token_text(cx).size();
      const Cursor at{cx.cursor.line, cx.cursor.column - static_cast<std::int32_t>(size)};
      rule_unquoted_value(cx, at, "Invalid actual parameter: '%s'");
    }
    while (rule_actual_goes_on(cx))
      rule_actual_part(cx, token_get(cx), bytes, ends.size(), own_data);
    ends.push_back(bytes.size());
    t = token_get(cx);
    if (t == ')') break;
    if (t != ',') rule_no_comma(cx);
  }
  if (ends.size() != rule.params.size()) rule_wrong_count(cx, rule, ends.size());
  if (noted != kNotNoted) rule_noted_read(cx, noted);
  if (own) {
    buffers.bytes.swap(own_bytes);
    buffers.ends.swap(own_ends);
    buffers.data.swap(own_data);
    values.clear();
  }
  const Str& kept = buffers.bytes;
  std::size_t from = 0;
  for (const std::size_t end : buffers.ends) {
    values.push_back(std::string_view(kept).substr(from, end - from));
    from = end;
  }
  plain = is_plain_text(kept);
}

// Reads the actual parameters of a call of `rule` from `cx` into the call
// buffers; none when the rule has no formal parameters. The token text
// is then that of the last token read, ")", unless the body has a reference:
// the call leaves the last one behind (see rule_leave_ref) before anything
// can show the token text.
Actuals rule_read_actuals(const Rule& rule, Context& cx) {
  Vec<std::string_view>& values = call_buffers(*cx.run).values;
  values.clear();
  Actuals actuals;
  if (rule.params.empty()) return actuals;
  if (rule_read_actuals_on_line(cx, values, actuals.plain)) {
    if (rule.last_ref < 0) cx.run->token_text.assign(1, ')');
    if (values.size() != rule.params.size()) {
      if (cx.run->notes.on) rule_noted_reading(cx, rule);
      rule_wrong_count(cx, rule, values.size());
    }
  } else {
    values.clear();
    actuals.plain = true;
    rule_read_actual_tokens(rule, cx, values, actuals.plain);
    const RuleCallBuffers& buffers = call_buffers(*cx.run);
    if (!buffers.data.empty()) [[unlikely]] {
      actuals.data = buffers.data.data();
      actuals.data_size = buffers.data.size();
      actuals.base = buffers.bytes.data();
    }
  }
  actuals.values = values.data();
  actuals.count = values.size();
  return actuals;
}

// The token text a call leaves behind once its body is put together: the
// last reference of the body, which a message about the end of the
// expansion may show; as the reading of the actual parameters left it when
// the body has none.
void rule_leave_ref(Context& cx, const Rule& rule) {
  if (rule.last_ref < 0) return;
  const std::string_view ref = rule.ref_text(static_cast<std::size_t>(rule.last_ref));
  Str& text = cx.run->token_text;
  // Once per call: a reference no longer than the text there (most often
  // the rule's name) goes over it in place.
  const std::size_t n = ref.size();
  if (n <= text.size()) {
    text.resize(n);
    mem_copy_short(text.data(), ref.data(), n);
  } else {
    text.assign(ref);
  }
}

// Under -a, where the body of a call stands as its expansion is put
// together, as far as a value that a group printed into an actual parameter
// needs it: such a value is data, never read again as markup, and is
// written for that place. The markup's place follows every byte put in
// (place_step, as HTML reads it), and so does where a directive group or a
// rule call's actual parameters of the body stand, with their string
// literals.
class BodyReader {
 public:
  /// A text rule's body begins in text and is read again by a nested pass;
  /// a tag rule's behind the tag's name, and is written as it stands.
  BodyReader(const Context& cx, const Rule& rule)
      : cx_(cx), tag_(rule.tag.has_value()),
        place_(tag_ ? Place(PlaceKind::Name) : Place()) {}

  /// Bytes of the body or of a literal part of an actual parameter.
  void literal(std::string_view s) {
    for (const char c : s) step(static_cast<unsigned char>(c));
  }

  /// Appends the data `v` as it is written where the reader stands.
  void data(std::string_view v, Str& out) {
    const std::size_t from = out.size();
    switch (in_) {
      case In::Group:
        out.push_back('"');
        string_body(v, out);
        out.push_back('"');
        break;
      case In::GroupString:
        string_body(v, out);
        break;
      case In::Call:
        group(v, out);
        break;
      case In::CallString:
        // The literal ends and goes on behind the group: the parts of an
        // actual parameter join.
        out.push_back(static_cast<char>(quote_));
        group(v, out);
        out.push_back(static_cast<char>(quote_));
        break;
      case In::Markup:
        markup(v, out);
        break;
    }
    literal(std::string_view(out).substr(from));
  }

 private:
  enum class In : std::uint8_t { Markup, Group, GroupString, Call, CallString };

  // In text (and wherever nothing but text stands) as esc writes it; inside
  // a tag or raw text of a text rule's body, as a group there prints it: a
  // group that prints it, run by the nested pass; in a tag rule's body,
  // which no pass reads again, escaped here as such a group's print is.
  void markup(std::string_view v, Str& out) {
    if (!place_in_tag(place_) && !place_raw(place_)) return escape_html(v, out);
    if (!tag_) return group(v, out);
    if (place_between(place_)) {
      Place at = place_.is(PlaceKind::Name) ? Place(PlaceKind::Between) : place_;
      ValueContext context = value_;
      std::size_t bad = 0;
      const std::string_view why = place_attributes_fault(at, context, v, bad);
      if (!why.empty())
        place_fault(cx_, cx_.cursor, place_, why,
                    bad < v.size() ? static_cast<unsigned char>(v[bad]) : 0);
      if (place_.is(PlaceKind::Name) && !v.empty() &&
          place_runs_on_name(static_cast<unsigned char>(v[0])))
        out.push_back(' ');
      out.append(v);
      return;
    }
    if (place_.is(PlaceKind::Equals) && v.empty()) {
      out.append("\"\"");
      return;
    }
    // In an event handler escaped for its JavaScript first; at the start
    // of a URL, its scheme checked.
    Str js;
    if ((value_.value == AttrKind::Script || value_.value == AttrKind::ScriptUrl) &&
        place_in_tag(place_) && !place_between(place_)) {
      JsPlace at = value_.js;
      if (const JsRefusal r = js_escape(at, v, false, cx_.mode.utf8, js); r != JsRefusal::None)
        place_refuse_js(cx_, r);
      if (value_.value == AttrKind::ScriptUrl) escape_js_percent(js);
      v = js;
    } else if (value_.value == AttrKind::Html && place_in_tag(place_) && !place_between(place_)) {
      escape_html(v, js);
      v = js;
    } else if ((value_.value == AttrKind::Url || value_.value == AttrKind::Srcset) &&
               !place_.is(PlaceKind::Equals)) {
      ValueContext at = value_;
      for (const char c : v)
        if (!url_next(at.url, static_cast<unsigned char>(c), true)) place_refuse_url(cx_, at);
    } else if (value_.value == AttrKind::Url || value_.value == AttrKind::Srcset) {
      ValueContext at = value_;
      place_value_begins(at);
      for (const char c : v)
        if (!url_next(at.url, static_cast<unsigned char>(c), true)) place_refuse_url(cx_, at);
    }
    place_escape(place_, v, out);
  }

  // A group that prints `v` as it stands.
  static void group(std::string_view v, Str& out) {
    out.append("<\\ echo \"");
    string_body(v, out);
    out.append("\" >");
  }

  // `v` as the inside of a string literal of either quote, cut into
  // literals joined by '+' where a literal would grow past a token's size.
  static void string_body(std::string_view v, Str& out) {
    std::size_t run = 0;
    for (const char c : v) {
      if (run >= kMaxToken - 2) {
        out.append("\" + \"");
        run = 0;
      }
      switch (c) {
        case '\\':
        case '"':
        case '\'':
          out.push_back('\\');
          out.push_back(c);
          break;
        case '\n':
          out.append("\\n");
          break;
        default:
          out.push_back(c);
          break;
      }
      ++run;
    }
  }

  void step(unsigned char c) {
    const unsigned char before = before_;
    before_ = c;
    switch (in_) {
      case In::GroupString:
      case In::CallString:
        if (escaped_)
          escaped_ = false;
        else if (c == '\\')
          escaped_ = true;
        else if (c == quote_)
          in_ = in_ == In::GroupString ? In::Group : In::Call;
        return;
      case In::Group:
        if (c == '"' || c == '\'') {
          quote_ = c;
          in_ = In::GroupString;
        } else if (c == '>') {
          in_ = from_;
        }
        return;
      case In::Call:
        if (before == '<' && c == '\\') {
          from_ = In::Call;
          in_ = In::Group;
        } else if (c == '"' || c == '\'') {
          quote_ = c;
          in_ = In::CallString;
        } else if (c == ')') {
          in_ = In::Markup;
          place_ = Place(PlaceKind::Between);
        }
        return;
      case In::Markup:
        break;
    }
    if (before == '<' && c == '\\' && !place_.is(PlaceKind::Comment) &&
        !place_.is(PlaceKind::Declaration) && !place_.is(PlaceKind::EndTag)) {
      // A group stands where the '<' did.
      place_ = at_lt_;
      from_ = In::Markup;
      in_ = In::Group;
      return;
    }
    if (place_.is(PlaceKind::Name) && name_on_) {
      if (c == '(' && cx_.run->rules.find(name_) != nullptr) {
        in_ = In::Call;
        name_on_ = false;
        return;
      }
      if (token_is_name_char(c) || c == '-' || c == ':') {
        name_.push_back(static_cast<char>(c));
      } else {
        name_on_ = false;
      }
    }
    const Place was = place_;
    at_lt_ = place_;
    place_ = place_step(place_, c, before, TagReading::Html);
    if (tag_) place_carry(value_, was, place_, c);
    // A start tag of script or style in a text rule's body opens raw text
    // under HTML5 markup, as the nested pass will read it.
    if (place_.is(PlaceKind::Text) && place_in_tag(was) && !tag_ && cx_.html5_markup() &&
        raw_text_element(name_))
      place_ = place_opened(name_);
    if (place_.is(PlaceKind::Name) && !was.is(PlaceKind::Name)) {
      name_.assign(1, static_cast<char>(c));
      name_on_ = true;
    }
  }

  const Context& cx_;
  const bool tag_;
  Place place_;
  // In a tag rule's body, what a value at place_ needs beyond it.
  ValueContext value_;
  // The place before the last byte, where a group that it begins stands.
  Place at_lt_;
  In in_ = In::Markup;
  // Where a group of the body returns to at its '>'.
  In from_ = In::Markup;
  unsigned char quote_ = 0;
  unsigned char before_ = 0;
  bool escaped_ = false;
  // The name of the start tag being read, which a '(' makes a rule call.
  Str name_;
  bool name_on_ = false;
};

// The value of the actual parameter `k`, the data in it as `reader` writes
// it, appended to `line`.
void rule_put_value(LineStore& line, const Actuals& actuals, std::size_t k, BodyReader& reader) {
  const std::string_view v = actuals[k];
  const std::size_t begin = static_cast<std::size_t>(v.data() - actuals.base);
  const std::size_t end = begin + v.size();
  std::size_t at = begin;
  auto lit = [&](std::size_t to) {
    const std::string_view part(actuals.base + at, to - at);
    reader.literal(part);
    append_checked(line, part);
  };
  for (std::size_t j = 0; j < actuals.data_size; j += 3) {
    if (actuals.data[j] != k) continue;
    const std::size_t from = actuals.data[j + 1], to = actuals.data[j + 2];
    lit(from);
    Str written;
    reader.data(std::string_view(actuals.base + from, to - from), written);
    append_checked(line, written);
    at = to;
  }
  lit(end);
}

// Puts `actuals` in place of the references in the rule's body and appends
// the result, split at the line ends outside quotes, as lines of `xcx` from
// its line `lines` on. Messages show the line being built.
void rule_expand(Context& xcx, const Rule& rule, const Actuals& actuals) {
  LineStore& line = xcx.store();
  xcx.cursor.line = xcx.lines;
  // Only when a group printed into the actual parameters.
  std::optional<BodyReader> reader;
  if (actuals.data_size > 0) [[unlikely]]
    reader.emplace(xcx, rule);
  for (std::size_t k = 0; k < rule.pieces.size(); ++k) {
    const RulePiece& piece = rule.pieces[k];
    switch (piece.kind) {
      case RulePiece::Kind::Text: {
        const std::string_view text(rule.body.data() + piece.from, piece.size);
        if (reader) reader->literal(text);
        append_checked(line, text);
        break;
      }
      case RulePiece::Kind::Param:
        if (reader)
          rule_put_value(line, actuals, piece.param, *reader);
        else
          append_checked(line, actuals[piece.param]);
        break;
      case RulePiece::Kind::Unknown:
        xcx.run->token_text.assign(rule.ref_text(k));
        fatal_noted(
            &xcx,
            [&](NoteList& notes) {
              notes.push_back(Note{note_body_place(rule, piece.from),
                                   message_format("in rule '%s'", {rule.name})});
            },
            "Invalid actual parameter: '%s'", rule.ref_text(k));
      case RulePiece::Kind::LineEnd:
        if (reader) reader->literal("\n");
        expansion_store_line(xcx);
        break;
    }
  }
  rule_leave_ref(xcx, rule);
  expansion_store_line(xcx);
}

// Under -w, the frame that notes a call of `rule` as a nested pass over its
// expansion `xcx`: where the call's '<' stands, the sizes of the values put
// in; `building` while the expansion is put together.
NoteFrame rule_note_frame(const Context& cx, const Context& xcx, const Rule& rule,
                          const Actuals& actuals, bool building) {
  NoteFrame frame;
  frame.rule = &rule;
  frame.building = building;
  frame.caller_file = cx.file_name;
  frame.call_at = cx.run->notes.lt;
  frame.first = xcx.first;
  for (std::size_t k = 0; k < actuals.size(); ++k)
    frame.value_sizes.push_back(static_cast<std::uint32_t>(actuals[k].size()));
  return frame;
}

// rule_expand of a call from `cx`, noted under -w as the pass of that call.
void rule_expand_from(const Context& cx, Context& xcx, const Rule& rule, const Actuals& actuals) {
  if (!cx.run->notes.on) [[likely]] {
    rule_expand(xcx, rule, actuals);
    return;
  }
  NoteFrameScope scope(cx.run->notes, rule_note_frame(cx, xcx, rule, actuals, true));
  rule_expand(xcx, rule, actuals);
}

// Whether a call of `rule` whose name ends at `at` can be put together
// without a line store: none of its references fails, and its lines stay
// within the numbers a text may use (expansion_store_line would stop it).
bool rule_fits(const Rule& rule, Cursor at) {
  return kFastPaths && !rule.unknown_ref && at.line + rule.line_ends + 1 < kMaxLines;
}

// Passes each piece of the expansion of a call that fits to `put`, line ends
// as '\n' when `line_ends` (a tag rule joins its lines with nothing between them).
template <class Put>
[[gnu::always_inline]] inline void rule_put_pieces(const Rule& rule, const Actuals& actuals,
                                                   bool line_ends, Put put) {
  for (const RulePiece& piece : rule.pieces) {
    switch (piece.kind) {
      case RulePiece::Kind::Text:
        put(std::string_view(rule.body.data() + piece.from, piece.size));
        break;
      case RulePiece::Kind::Param:
        put(actuals[piece.param]);
        break;
      case RulePiece::Kind::Unknown:
        break;  // a call that fits has none
      case RulePiece::Kind::LineEnd:
        if (line_ends) put(std::string_view("\n", 1));
        break;
    }
  }
}

// Writes the expansion of a call that fits, with plain values, as it stands,
// and a line end behind it when `line_end`; `longest` is the size of the
// longest value. Most often the buffer has room for all of it: it is put
// there piece by piece with no check of each (a line end piece is the
// body's '\n').
[[gnu::always_inline]] inline void rule_write_pieces(Output& out, const Rule& rule,
                                                     const Actuals& actuals, std::size_t longest,
                                                     bool line_end) {
  const std::size_t most = rule.text_bytes + rule.param_pieces * longest + 1;
  if (char* const start = out.room(most)) {
    char* to = start;
    const char* body = rule.body.data();
    for (const RulePiece& piece : rule.pieces) {
      const char* from = body + piece.from;
      std::size_t n = piece.size;
      if (piece.kind == RulePiece::Kind::Param) {
        from = actuals[piece.param].data();
        n = actuals[piece.param].size();
      }
      mem_copy_short(to, from, n);
      to += n;
    }
    if (line_end) *to++ = '\n';
    out.wrote(static_cast<std::size_t>(to - start));
    return;
  }
  rule_put_pieces(rule, actuals, true, [&out](std::string_view s) { out.write(s); });
  if (line_end) out.put('\n');
}

// The cold paths of a call stay out of its frame, which is live once per
// level of nesting.
[[gnu::noinline]] void rule_announce(const Context& cx, const Rule& rule) {
  info(&cx, "Applying rule <%s>", rule.name);
}

// A context for the lines of the expansion of a call whose name ends at
// `at`: they are numbered from that line on, and while they are built
// messages show the column behind the name.
Context rule_expansion_context(const Context& cx, Cursor at) {
  Context xcx = cx.child();
  xcx.cursor = at;
  xcx.first = at.line;
  xcx.lines = at.line;
  return xcx;
}

// Whether a directive group begins at the cursor.
bool rule_group_follows(const Context& cx) {
  if (cx.cursor.line >= cx.lines) return false;
  const std::string_view l = cx.line(cx.cursor.line);
  const auto at = static_cast<std::size_t>(cx.cursor.column);
  return at + 1 < l.size() && l[at] == '<' && l[at + 1] == '\\';
}

[[gnu::noinline]] void rule_apply_tag(Context& cx, const Rule& rule, Cursor at) {
  Output& out = *cx.out;
  out.put('<');
  out.write(*rule.tag);
  const Actuals actuals = rule_read_actuals(rule, cx);
  // The lines are joined with nothing between them. `last` is the last byte
  // of them, 0 when they are all empty.
  int last = 0;
  // Under -a the rest of the call goes on at the place behind what the
  // expansion wrote; read again from its pieces, so that without -a the
  // writes carry no more than they did.
  Place place(PlaceKind::Between);
  unsigned char before = 0;
  if (rule_fits(rule, at) && actuals.data_size == 0) {
    rule_put_pieces(rule, actuals, false, [&](std::string_view s) {
      out.write(s);
      if (!s.empty()) last = static_cast<unsigned char>(s.back());
    });
    if (cx.mode.attributes) [[unlikely]] {
      place = Place(PlaceKind::Name);
      cx.value_context = ValueContext();
      rule_put_pieces(rule, actuals, false, [&](std::string_view s) {
        place = place_after_carry(place, s, cx.value_context, before);
      });
    }
    rule_leave_ref(cx, rule);
  } else {
    Context xcx = rule_expansion_context(cx, at);
    rule_expand_from(cx, xcx, rule, actuals);
    if (cx.mode.attributes) {
      place = Place(PlaceKind::Name);
      cx.value_context = ValueContext();
    }
    for (std::int32_t l = xcx.first; l < xcx.lines; ++l) {
      const std::string_view line = xcx.line(l);
      out.write(line);
      if (!line.empty()) last = static_cast<unsigned char>(line.back());
      if (cx.mode.attributes) place = place_after_carry(place, line, cx.value_context, before);
    }
  }
  // A group right behind the call's name stands between attributes, as
  // behind a plain tag's name: what it writes does not run on the body's
  // last attribute or value, a blank goes first (a body that leaves a quote
  // or a value after '=' open hands that on to the call).
  if (cx.mode.attributes &&
      ((place_between(place) && !place.is(PlaceKind::Name)) || place.is(PlaceKind::Unquoted)) &&
      last != 0 && !token_is_space(static_cast<unsigned char>(last)) && rule_group_follows(cx))
    [[unlikely]]
    place = Place(PlaceKind::Name);
  if (const int rest = tag_copy_rest(cx, place); rest != 0) last = rest;
  out.put('>');
  tag_rule_opened(cx, rule, last);
}

// The expansion of a text rule's call that fits, written at once when it
// holds no '<': a nested pass over it would only copy it as plain text,
// with a line end after each of its lines but (under -n) the last. False,
// with nothing written, when it holds a '<'.
bool rule_write_plain(Context& cx, const Rule& rule, const Actuals& actuals) {
  if (rule.text_plain && actuals.plain) {
    // Nothing in it is written otherwise than as it stands.
    std::size_t longest = 0;
    for (std::size_t k = 0; k < actuals.size(); ++k) longest = std::max(longest, actuals[k].size());
    rule_write_pieces(*cx.out, rule, actuals, longest, !cx.mode.inline_rules);
  } else {
    // Put together first: a UTF-8 sequence may span pieces.
    Str& text = call_buffers(*cx.run).expansion;
    text.clear();
    rule_put_pieces(rule, actuals, true, [&text](std::string_view s) { text.append(s); });
    if (text.find('<') != Str::npos) return false;
    markup_write_text(cx, text);
    if (!cx.mode.inline_rules) cx.out->put('\n');
  }
  rule_leave_ref(cx, rule);
  return true;
}

// Under -w, the markup pass over the expansion `xcx` of a call of `rule`,
// noted as a nested pass.
[[gnu::noinline]] void rule_process_noted(Context& cx, Context& xcx, const Rule& rule,
                                          const Actuals& actuals) {
  NoteFrameScope scope(cx.run->notes, rule_note_frame(cx, xcx, rule, actuals, false));
  markup_process(xcx);
}

// The expansion of a text rule's call processed by a nested pass (counted
// by the caller's NestingLevel).
[[gnu::noinline]] void rule_process(Context& cx, const Rule& rule, const Actuals& actuals,
                                    Cursor at) {
  Context xcx = rule_expansion_context(cx, at);
  rule_expand_from(cx, xcx, rule, actuals);
  xcx.cursor = Cursor{xcx.first, 0};
  // Under -n the expansion stands inline: no line end after its last line.
  xcx.final_line_end = !cx.mode.inline_rules;
  if (cx.run->notes.on) [[unlikely]]
    rule_process_noted(cx, xcx, rule, actuals);
  else
    markup_process(xcx);
  // The expansion's lines go with xcx.
}

}  // namespace

std::size_t pass_rule_call_in_line(Context& cx, const Rule& rule, std::string_view line,
                                   std::size_t at, std::string_view& left) {
  // Taken here: a text rule whose expansion is written as it stands, called
  // with plain values and nothing between its ')' and '>'. Everything else
  // (an announcement, a nested pass, a message) is pass_rule_call's.
  if (!kFastPaths || !rule.plain_expansion || cx.mode.verbose || !rule_fits(rule, cx.cursor) ||
      cx.run->nesting >= kMaxNesting)
    return 0;
  const std::size_t count = rule.params.size();
  if (count > kInLineActuals) return 0;
  // Slots filled as the values are read, not before.
  union Values {
    Values() {}
    std::string_view at[kInLineActuals];
  } values;
  std::size_t longest = 0;
  std::size_t i = at;
  if (count > 0) {
    bool plain = true;
    std::size_t k = 0;
    i = rule_scan_actuals(line, i, plain, [&](std::string_view value) {
      if (k == count) return false;
      values.at[k++] = value;
      if (value.size() > longest) longest = value.size();
      return true;
    });
    if (i == 0 || k != count || !plain) return 0;
  }
  if (i == line.size() || line[i] != '>') return 0;
  // As rule_read_actuals and rule_leave_ref leave it; the name, as the call
  // was read, when there is no list.
  if (rule.last_ref >= 0)
    left = rule.ref_text(static_cast<std::size_t>(rule.last_ref));
  else
    left = count > 0 ? std::string_view(")") : std::string_view(rule.name);
  rule_write_pieces(*cx.out, rule, Actuals{values.at, count, true}, longest, !cx.mode.inline_rules);
  return i + 1;
}

void pass_rule_call(Context& cx, const Rule& rule) {
  // The expansion is numbered from the line on which the call's name ends,
  // and shows the column behind the name while it is being built.
  const Cursor at = cx.cursor;
  if (cx.mode.verbose) rule_announce(cx, rule);
  if (rule.tag) {
    rule_apply_tag(cx, rule, at);
    return;
  }
  // Counted before the actual parameters are read, whether or not the
  // expansion then needs a nested pass.
  const NestingLevel level(cx, NestingOf::Rule, rule.name);
  // The actual parameters are used up before any nested pass runs.
  const Actuals actuals = rule_read_actuals(rule, cx);
  if (rule.text_has_lt || !rule_fits(rule, at) || actuals.data_size > 0 ||
      !rule_write_plain(cx, rule, actuals))
    rule_process(cx, rule, actuals, at);
  tag_copy_rest(cx, Place(PlaceKind::Between));
}

}  // namespace ryn
