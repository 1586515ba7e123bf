// Groups inside tags and raw text: what they write collected in front of the
// output and escaped for its place on the way there.
#include "markup/place.h"

#include <exception>

#include "base/output.h"
#include "base/scope_exit.h"
#include "core/diag.h"
#include "markup/names.h"
#include "markup/pass.h"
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

}  // namespace

std::string_view place_attributes_fault(Place& at, std::string_view s, std::size_t& bad) {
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
    at = place_step(at, c, 0, TagReading::Html);
  }
  bad = s.size();
  return place_quoted(at) ? "leaves a quote open" : std::string_view();
}

namespace {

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

  void take(std::string_view s) noexcept override {
    Place& place = cx_.place;
    if (cx_.print_raw) [[unlikely]] {
      // What `raw` prints goes out as it is, and moves the place as literal bytes do.
      unsigned char before = static_cast<unsigned char>(last_);
      to_.write(s);
      if (place_in_tag(place)) place = place_after(place, s, TagReading::Html, before);
      last_ = static_cast<unsigned char>(s.back());
      return;
    }
    switch (place.kind) {
      case PlaceKind::Name:
      case PlaceKind::Between:
      case PlaceKind::AttrName:
      case PlaceKind::AfterAttr:
      case PlaceKind::SelfClose:
        attributes(s);
        return;
      case PlaceKind::Text:
      case PlaceKind::EndTag:
      case PlaceKind::Declaration:
      case PlaceKind::Comment:
      case PlaceKind::Textarea:
      case PlaceKind::Title:
      case PlaceKind::Actual:
        to_.write(s);
        last_ = static_cast<unsigned char>(s.back());
        return;
      case PlaceKind::Equals:
        place = Place(PlaceKind::Unquoted);
        [[fallthrough]];
      case PlaceKind::Unquoted:
      case PlaceKind::Double:
      case PlaceKind::Single:
        escape(place, s);
        return;
      case PlaceKind::Script:
      case PlaceKind::Style:
        raw(s);
        return;
    }
  }

  /// At the end of the group: a quote that what it printed between
  /// attributes left open.
  void finish() {
    if (fault_.empty() && opened_ && place_quoted(cx_.place)) fault_ = "leaves a quote open";
  }

 private:
  void attributes(std::string_view s) {
    if (!fault_.empty()) return;
    // Behind the name what is printed never runs on it: a blank goes first.
    const bool blank = cx_.place.is(PlaceKind::Name) &&
                       place_runs_on_name(static_cast<unsigned char>(s[0]));
    Place at = cx_.place.is(PlaceKind::Name) ? Place(PlaceKind::Between) : cx_.place;
    std::size_t bad = 0;
    const std::string_view why = place_attributes_fault(at, s, bad);
    if (!why.empty() && bad < s.size()) {
      fault_ = why;
      fault_byte_ = static_cast<unsigned char>(s[bad]);
      return;
    }
    if (blank) to_.put(' ');
    opened_ = opened_ || place_quoted(at);
    to_.write(s);
    cx_.place = at;
    last_ = static_cast<unsigned char>(s.back());
  }

 private:
  void escape(Place p, std::string_view s) {
    std::size_t from = 0;
    for (std::size_t k = 0; k < s.size(); ++k) {
      const std::string_view ref = place_reference(p, static_cast<unsigned char>(s[k]));
      if (ref.empty()) continue;
      to_.write(s.substr(from, k - from));
      to_.write(ref);
      from = k + 1;
    }
    to_.write(s.substr(from));
  }

  // "</" would end the raw text, or begin an end tag inside it.
  void raw(std::string_view s) {
    std::size_t from = 0;
    for (std::size_t k = 0; k < s.size(); ++k) {
      if (s[k] != '/' || (k > 0 ? s[k - 1] : last_) != '<') continue;
      to_.write(s.substr(from, k - from));
      to_.put('\\');
      from = k;
    }
    to_.write(s.substr(from));
    last_ = static_cast<unsigned char>(s.back());
  }

  Context& cx_;
  Output& to_;
  int last_;
  std::string_view fault_;
  unsigned char fault_byte_ = 0;
  // Whether what was printed between attributes opened a quote.
  bool opened_ = false;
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
  writer.finish();
  if (!writer.fault().empty()) place_fault(cx, start, from, writer.fault(), writer.fault_byte());
  return writer.last();
}

void place_fault(const Context& cx, Cursor at, Place p, std::string_view why, unsigned char c) {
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
