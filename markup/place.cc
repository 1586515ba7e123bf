// Groups inside tags and raw text: what they write collected in front of the
// output and escaped for its place on the way there.
#include "markup/place.h"

#include <exception>

#include "base/output.h"
#include "base/utf8.h"
#include "base/scope_exit.h"
#include "core/diag.h"
#include "markup/escape.h"
#include "markup/names.h"
#include "markup/pass.h"
#include "markup/print.h"
#include "markup/skip.h"

namespace ryn {
namespace {

// The reference that takes the place of byte `c` written at `p` (a value's
// place), or an empty view when it goes out as it is.
std::string_view place_reference(Place p, unsigned char c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    default: break;
  }
  if (p.is(PlaceKind::Double)) return c == '"' ? "&quot;" : std::string_view();
  if (p.is(PlaceKind::Single)) return c == '\'' ? "&#39;" : std::string_view();
  // An unquoted value ends at white space and cannot hold a quote, '=' or
  // '`' as HTML reads it.
  switch (c) {
    case '"': return "&quot;";
    case '\'': return "&#39;";
    case '=': return "&#61;";
    case '`': return "&#96;";
    case ' ': return "&#32;";
    case '\t': return "&#9;";
    case '\n': return "&#10;";
    case '\v': return "&#11;";
    case '\f': return "&#12;";
    case '\r': return "&#13;";
    default: return std::string_view();
  }
}

// The faults of attributes printed between attributes that place_fault
// words otherwise: an event handler, whose value would be code from data,
// and a URL with a scheme that is not allowed.
constexpr std::string_view kEventHandler = "adds an event handler";
constexpr std::string_view kUnsafeScheme = "completes a URL scheme that is not allowed";

// Whether `p` is in an attribute value.
bool place_in_value(Place p) { return place_quoted(p) || p.is(PlaceKind::Unquoted); }

}  // namespace

std::string_view place_attributes_fault(Place& at, ValueContext& v, std::string_view s,
                                        std::size_t& bad) {
  for (std::size_t k = 0; k < s.size(); ++k) {
    const auto c = static_cast<unsigned char>(s[k]);
    bad = k;
    if (!place_quoted(at)) {
      if (c == '>') return "would end the tag";
      if (c == '<') return "would open a tag";
      if (c == '/') return "may close the tag";
      if (c < 0x20 ? !place_is_blank(c) : c == 0x7f) return "cannot stand in a tag";
      switch (at.kind) {
        case PlaceKind::Equals:
          if (c == '=' || c == '`') return "cannot stand in an unquoted value";
          break;
        case PlaceKind::Unquoted:
          if (c == '"' || c == '\'' || c == '=' || c == '`')
            return "cannot stand in an unquoted value";
          break;
        case PlaceKind::AttrName:
        case PlaceKind::AfterAttr:
          if (c == '"' || c == '\'') return "cannot stand in an attribute's name";
          break;
        default:  // before a name
          if (c == '"' || c == '\'' || c == '=') return "cannot stand in an attribute's name";
          break;
      }
    }
    const Place before = at;
    at = place_step(at, c, 0, TagReading::Html);
    if (before.is(PlaceKind::AttrName) && !at.is(PlaceKind::AttrName) &&
        attr_kind(v.attr) == AttrKind::Script)
      return kEventHandler;
    const UrlStart url = v.url;
    place_carry(v, before, at, c);
    // Every byte of a URL written here is printed: its scheme is checked.
    if (place_in_value(at) && (v.value == AttrKind::Url || v.value == AttrKind::Srcset) &&
        (place_in_value(before) || at.is(PlaceKind::Unquoted))) {
      v.url = place_in_value(before) ? url : v.url;
      if (!place_in_value(before)) {
        v.url = UrlStart();
        v.url.srcset = v.value == AttrKind::Srcset;
      }
      if (!url_next(v.url, c, true)) return kUnsafeScheme;
    }
  }
  if (at.is(PlaceKind::AttrName) && attr_kind(v.attr) == AttrKind::Script) {
    bad = s.size() - 1;
    return kEventHandler;
  }
  bad = s.size();
  return place_quoted(at) ? "leaves a quote open" : std::string_view();
}

namespace {

// The first byte of what is written into raw text right behind a '<' of
// the author's: a '/', '!' or letter there would make an end tag, a
// comment or a tag of them.
bool raw_joins_lt(unsigned char c) {
  return c == '/' || c == '!' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The writer behind the output that a group inside a tag or raw text writes
// to: each piece handed over goes out escaped for the context's place as it
// is when the piece is handed over. Between attributes a piece goes out as
// it is when it is attributes and moves the place; the first that is not
// is kept back with all that follows, and its fault reported once the group
// is over.
class PlaceWriter final : public OutputSink {
 public:
  PlaceWriter(Context& cx, Output& to, int last) : cx_(cx), to_(to), last_(last) {}
  int last() const { return last_; }
  /// What is wrong with what was printed between attributes (empty: nothing),
  /// the byte at fault (0 for a quote left open).
  std::string_view fault() const { return fault_; }
  unsigned char fault_byte() const { return fault_byte_; }

  /// Throws the error a take met, if any (its message was printed then).
  void check() const {
    if (error_) std::rethrow_exception(error_);
  }

  void take(std::string_view s) noexcept override {
    if (error_) return;
    try {
      write(s, false);
    } catch (...) {
      error_ = std::current_exception();
    }
  }

  void take_value(std::string_view s, bool integer) override {
    check();
    write(s, integer);
  }

  /// At the end of the group: a quote that what it printed between
  /// attributes left open.
  void finish() {
    if (fault_.empty() && opened_ && place_quoted(cx_.place)) fault_ = "leaves a quote open";
  }

 private:
  void write(std::string_view s, bool integer) {
    Place& place = cx_.place;
    if (cx_.print_raw) [[unlikely]] {
      // What `raw` prints goes out as it is, and moves the place as literal bytes do.
      if (s.empty()) return;
      unsigned char before = static_cast<unsigned char>(last_);
      to_.write(s);
      if (place_in_tag(place) || place.is(PlaceKind::Script))
        place = place_after_carry(place, s, cx_.value_context, before);
      last_ = static_cast<unsigned char>(s.back());
      return;
    }
    switch (place.kind) {
      case PlaceKind::Name:
      case PlaceKind::Between:
      case PlaceKind::AttrName:
      case PlaceKind::AfterAttr:
      case PlaceKind::SelfClose:
        if (!s.empty()) attributes(s);
        return;
      case PlaceKind::Text:
      case PlaceKind::EndTag:
      case PlaceKind::Declaration:
      case PlaceKind::Comment:
      case PlaceKind::Textarea:
      case PlaceKind::Title:
      case PlaceKind::Actual:
        if (s.empty()) return;
        to_.write(s);
        last_ = static_cast<unsigned char>(s.back());
        return;
      case PlaceKind::Equals:
        // Nothing printed leaves the value unbegun (the tag's reader writes "").
        if (s.empty()) return;
        place = Place(PlaceKind::Unquoted);
        place_value_begins(cx_.value_context);
        [[fallthrough]];
      case PlaceKind::Unquoted:
      case PlaceKind::Double:
      case PlaceKind::Single:
        value(place, s, integer);
        return;
      case PlaceKind::Script:
        script(place, s, integer);
        return;
      case PlaceKind::Style:
        style(place, s);
        return;
    }
  }

  void attributes(std::string_view s) {
    if (!fault_.empty()) return;
    // Behind the name what is printed never runs on it: a blank goes first.
    const bool blank = cx_.place.is(PlaceKind::Name) &&
                       place_runs_on_name(static_cast<unsigned char>(s[0]));
    Place at = cx_.place.is(PlaceKind::Name) ? Place(PlaceKind::Between) : cx_.place;
    ValueContext v = cx_.value_context;
    std::size_t bad = 0;
    const std::string_view why = place_attributes_fault(at, v, s, bad);
    if (!why.empty() && bad < s.size()) {
      fault_ = why;
      fault_byte_ = static_cast<unsigned char>(s[bad]);
      return;
    }
    if (blank) to_.put(' ');
    opened_ = opened_ || place_quoted(at);
    tag_bytes(s);
    cx_.place = at;
    cx_.value_context = v;
    last_ = static_cast<unsigned char>(s.back());
  }

  // Bytes of a tag outside values: under -x in a Latin-1 document, its
  // bytes 128-255 as numeric references, as in text.
  void tag_bytes(std::string_view s) {
    if (!(cx_.mode.xml && !cx_.mode.utf8)) return to_.write(s);
    markup_write_numeric(to_, s);
  }

  // A value in an attribute value: in an event handler escaped for its
  // JavaScript first, at the start of a URL checked for its scheme; then
  // with the references of the value's place.
  void value(Place& place, std::string_view s, bool integer) {
    Str js;
    ValueContext& v = cx_.value_context;
    if (v.value == AttrKind::Script || v.value == AttrKind::ScriptUrl) {
      refuse_js(js_escape(v.js, s, integer, cx_.mode.utf8, js));
      // A javascript: URL is percent-decoded before it runs.
      if (v.value == AttrKind::ScriptUrl) escape_js_percent(js);
      s = js;
    } else if (v.value == AttrKind::Html) {
      // A document of its own once the value is read: the value is text there.
      escape_html(s, js);
      s = js;
    } else if (v.value == AttrKind::Url || v.value == AttrKind::Srcset) {
      for (const char c : s)
        if (!url_next(v.url, static_cast<unsigned char>(c), true)) place_refuse_url(cx_);
    }
    const bool latin1_xml = cx_.mode.xml && !cx_.mode.utf8;
    std::size_t from = 0;
    for (std::size_t k = 0; k < s.size(); ++k) {
      const auto c = static_cast<unsigned char>(s[k]);
      std::string_view ref = place_reference(place, c);
      if (ref.empty() && c >= 0x80 && latin1_xml)
        ref = latin1_numeric_reference(c);
      if (ref.empty()) continue;
      to_.write(s.substr(from, k - from));
      to_.write(ref);
      from = k + 1;
    }
    to_.write(s.substr(from));
  }

  void refuse_js(JsRefusal r) {
    if (r != JsRefusal::None) place_refuse_js(cx_, r);
  }

  // Writes `o`, escaped for raw text: right behind a '<' of the author's,
  // its first byte as an escape (in a comment of the script, a blank before
  // it), so that no end tag, comment or tag comes of them.
  void raw(Place& place, Str& o, bool comment, bool css) {
    if (o.empty()) return;
    if (place.run == 1 && raw_joins_lt(static_cast<unsigned char>(o[0]))) {
      if (comment) {
        to_.put(' ');
      } else {
        constexpr char kHex[] = "0123456789ABCDEF";
        const auto c = static_cast<unsigned char>(o[0]);
        if (css) {
          const char e[4] = {'\\', kHex[c >> 4], kHex[c & 15], ' '};
          to_.write(std::string_view(e, 4));
        } else {
          const char e[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
          to_.write(std::string_view(e, 6));
        }
        o.erase(0, 1);
      }
    }
    to_.write(o);
    // What is written ends in no '<': the end tag's run starts again.
    place.run = 0;
    last_ = o.empty() ? last_ : static_cast<unsigned char>(o.back());
  }

  void script(Place& place, std::string_view s, bool integer) {
    Str o;
    JsPlace& js = cx_.value_context.js;
    const bool comment = js.in == JsPlace::In::LineComment || js.in == JsPlace::In::BlockComment;
    refuse_js(js_escape(js, s, integer, cx_.mode.utf8, o));
    raw(place, o, comment, false);
  }

  void style(Place& place, std::string_view s) {
    Str o;
    escape_css(s, cx_.mode.utf8, o);
    raw(place, o, false, true);
  }

  Context& cx_;
  Output& to_;
  int last_;
  std::string_view fault_;
  unsigned char fault_byte_ = 0;
  // Whether what was printed between attributes opened a quote.
  bool opened_ = false;
  std::exception_ptr error_;
};

// The place a value printed between attributes stands at, for a message.
std::string_view place_name(Place p) {
  return p.is(PlaceKind::Name) ? "behind the tag's name" : "between attributes";
}

}  // namespace

Place place_after(Place from, std::string_view text, TagReading reading, unsigned char& before) {
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    from = place_step(from, b, before, reading);
    before = b;
  }
  return from;
}

void place_value_begins(ValueContext& v) {
  v.value = attr_kind(v.attr);
  v.js = JsPlace();
  v.url = UrlStart();
  v.url.srcset = v.value == AttrKind::Srcset;
}

void place_carry(ValueContext& v, Place from, Place to, unsigned char c) {
  switch (to.kind) {
    case PlaceKind::AttrName:
      if (!from.is(PlaceKind::AttrName)) v.attr = AttrName();
      v.attr.add(c);
      return;
    case PlaceKind::Double:
    case PlaceKind::Single:
    case PlaceKind::Unquoted:
      if (from.kind != to.kind) {
        place_value_begins(v);
        // A quote that opens the value is none of its bytes.
        if (!to.is(PlaceKind::Unquoted)) return;
      }
      if (v.value == AttrKind::Script || v.value == AttrKind::ScriptUrl) {
        v.js = js_next(v.js, c);
      } else if (v.value == AttrKind::Url) {
        url_next(v.url, c, false);
        // The author's own "javascript:": what follows is code.
        if (c == ':' && v.url.at == UrlStart::At::Rest && !v.url.printed &&
            v.url.scheme_text() == "javascript") {
          v.value = AttrKind::ScriptUrl;
          v.js = JsPlace();
        }
      } else if (v.value == AttrKind::Srcset) {
        url_next(v.url, c, false);
      }
      return;
    case PlaceKind::Script:
      v.js = js_next(v.js, c);
      return;
    default:
      return;
  }
}

Place place_after_carry(Place from, std::string_view text, ValueContext& v, unsigned char& before) {
  for (const char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    const Place to = place_step(from, b, before, TagReading::Html);
    place_carry(v, from, to, b);
    from = to;
    before = b;
  }
  return from;
}

void place_refuse_js(const Context& cx, JsRefusal r) {
  switch (r) {
    case JsRefusal::Backslash:
      fatal(&cx, "Value printed right behind a backslash in a JavaScript literal");
    case JsRefusal::CommentEnd:
      fatal(&cx, "Value printed into a JavaScript comment would end it");
    default:
      fatal(&cx, "Value printed where template literals nest too deeply");
  }
}

void place_refuse_url(const Context& cx, const ValueContext& p) {
  fatal(&cx, "Unsafe URL scheme '%s' in attribute '%s'", p.url.scheme_text(),
        std::string_view(p.attr.text, std::min<std::size_t>(p.attr.size, sizeof p.attr.text)));
}

Place place_opened(std::string_view name) {
  if (tag_name_equal(name, "script")) return Place(PlaceKind::Script);
  if (tag_name_equal(name, "style")) return Place(PlaceKind::Style);
  if (tag_name_equal(name, "textarea")) return Place(PlaceKind::Textarea);
  if (tag_name_equal(name, "title")) return Place(PlaceKind::Title);
  return Place();
}

namespace {

// Groups inside tags or raw text run at most this deep inside one another:
// what an inner one writes is escaped again by each outer one on its way
// out, so that the work grows with the cube of the depth.
constexpr std::int32_t kMaxPlaceDepth = 100;

[[noreturn, gnu::noinline]] void place_too_deep(const Context& cx) {
  fatal(&cx, "Group inside a tag nested too deeply: maximum is %i", kMaxPlaceDepth);
}

// Counts one group inside a tag or raw text for as long as it runs.
using PlaceDepth = DepthGuard<&RunState::place_depth, kMaxPlaceDepth, place_too_deep>;

}  // namespace

int place_group(Context& cx, int last) {
  const PlaceDepth depth(cx);
  Output& to = *cx.out;
  const Cursor start = cx.cursor;
  const Place from = cx.place;
  PlaceWriter writer(cx, to, last);
  {
    // Destroyed in this order: the context writes to `to` again, then what
    // the collecting output still holds goes out (on an error too, as the
    // group's writes in text would have).
    Output collect(writer);
    cx.out = &collect;
    const ScopeExit back([&cx, &to] { cx.out = &to; });
    do {
      pass_directive_group(cx);
    } while (token_first(cx) == ';');
  }
  writer.check();
  writer.finish();
  if (!writer.fault().empty()) place_fault(cx, start, from, writer.fault(), writer.fault_byte());
  return writer.last();
}

void place_fault(const Context& cx, Cursor at, Place p, std::string_view why, unsigned char c) {
  if (why == kEventHandler)
    fatal_at(cx, at, "Value printed %s adds an event handler, whose value would run as code",
             place_name(p));
  if (why == kUnsafeScheme)
    fatal_at(cx, at, "Value printed %s gives a URL with a scheme other than http, https, mailto or tel",
             place_name(p));
  if (c == 0)
    fatal_at(cx, at, "Value printed %s is no list of attributes: it %s", place_name(p), why);
  if (c > 0x20 && c < 0x7f) {
    const char byte[1] = {static_cast<char>(c)};
    fatal_at(cx, at, "Value printed %s is no list of attributes: '%s' %s", place_name(p),
             std::string_view(byte, 1), why);
  }
  constexpr char kHex[] = "0123456789abcdef";
  const char hex[2] = {kHex[c >> 4], kHex[c & 15]};
  fatal_at(cx, at, "Value printed %s is no list of attributes: byte 0x%s %s", place_name(p),
           std::string_view(hex, 2), why);
}

namespace {

// Collects what a group in an actual parameter writes, and where what
// `raw` printed lies in it. A take may not throw: the error of a value that
// cannot grow (its message printed as the allocation failed) is kept, and
// thrown again once the group is over.
class ValueSink final : public OutputSink {
 public:
  ValueSink(const Context& cx, GroupValue& value) : cx_(cx), value_(value) {}
  void take(std::string_view bytes) noexcept override {
    if (error_) return;
    try {
      mem_check_length(value_.text.size() + bytes.size());
      if (cx_.print_raw) {
        Vec<std::size_t>& raw = value_.raw;
        if (!raw.empty() && raw.back() == value_.text.size())
          raw.back() += bytes.size();
        else {
          raw.push_back(value_.text.size());
          raw.push_back(value_.text.size() + bytes.size());
        }
      }
      value_.text.append(bytes);
    } catch (...) {
      error_ = std::current_exception();
    }
  }
  /// Throws the error a take met, if any.
  void check() const {
    if (error_) std::rethrow_exception(error_);
  }

 private:
  const Context& cx_;
  GroupValue& value_;
  std::exception_ptr error_;
};

}  // namespace

GroupValue place_group_value(Context& cx) {
  GroupValue value;
  ValueSink sink(cx, value);
  Output& to = *cx.out;
  const Place outer = cx.place;
  PlaceSections sections(cx);
  sections.enter();
  {
    Output collect(sink);
    cx.out = &collect;
    cx.place = Place(PlaceKind::Actual);
    const ScopeExit back([&cx, &to, outer] {
      cx.out = &to;
      cx.place = outer;
    });
    do {
      pass_directive_group(cx);
    } while (token_first(cx) == ';');
  }
  sink.check();
  sections.close();
  return value;
}

void place_escape(Place p, std::string_view v, Str& out) {
  if (p.is(PlaceKind::Equals)) p = Place(PlaceKind::Unquoted);
  std::size_t from = 0;
  for (std::size_t k = 0; k < v.size(); ++k) {
    const std::string_view ref = place_reference(p, static_cast<unsigned char>(v[k]));
    if (ref.empty()) continue;
    out.append(v, from, k - from);
    out.append(ref);
    from = k + 1;
  }
  out.append(v, from, v.size() - from);
}

void PlaceSections::close() {
  if (!own_) return;
  if (!cx_.sections.empty()) section_unclosed(cx_);
  cx_.sections.swap(outer_);
  own_ = false;
}

}  // namespace ryn
