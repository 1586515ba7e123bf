// Directive groups inside start tags and raw text (-a): the place the pass
// stands at as it reads the literal bytes there, and what a group prints at
// a place, escaped so that it cannot end that place early.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/context.h"
#include "core/pass_place.h"
#include "markup/escape.h"
#include "markup/byte_scan.h"
#include "scanner/token.h"

namespace ryn {

/// How the bytes of a tag are read; one for a run, chosen by place_reading.
enum class TagReading : std::uint8_t {
  /// The classic markup without -a: a quote opens a quoted run wherever it
  /// stands outside one, and the same quote closes it unless a backslash
  /// stands right before it.
  Classic,
  /// HTML5 or XML markup without -a: the same, with no backslash.
  Quotes,
  /// Under -a, in any markup: as the HTML tokenizer reads a tag. A value is
  /// quoted only when the quote comes right behind '=' (blanks allowed); a
  /// quote inside a name or an unquoted value is an ordinary byte, and a
  /// backslash is one always. What a group prints is escaped for the place
  /// a browser sees, so the two must agree.
  Html,
};

/// The reading that follows quotes anywhere, as the markup of `cx` asks:
/// the reading of declarations and processing instructions, which hold no
/// group, under -a too.
inline TagReading place_quotes_reading(const Context& cx) {
  return cx.modern_markup() ? TagReading::Quotes : TagReading::Classic;
}

/// The reading of tags for the run of `cx`.
inline TagReading place_reading(const Context& cx) {
  return cx.mode.attributes ? TagReading::Html : place_quotes_reading(cx);
}

/// Whether `p` is inside a quoted attribute value, where '>' ends nothing.
inline bool place_quoted(Place p) { return p.is(PlaceKind::Double) || p.is(PlaceKind::Single); }

/// Whether `p` is inside the raw text of a script or style element.
inline bool place_raw(Place p) { return p.is(PlaceKind::Script) || p.is(PlaceKind::Style); }

/// Whether `p` is a place inside a start tag (or a rule call's rest).
inline bool place_in_tag(Place p) {
  return p.kind >= PlaceKind::Name && p.kind <= PlaceKind::SelfClose;
}

/// Whether `p` is between attributes, where what is printed must be
/// attributes: right behind the name, before or in an attribute's name,
/// behind it, or behind a '/'.
inline bool place_between(Place p) {
  switch (p.kind) {
    case PlaceKind::Name:
    case PlaceKind::Between:
    case PlaceKind::AttrName:
    case PlaceKind::AfterAttr:
    case PlaceKind::SelfClose:
      return true;
    default:
      return false;
  }
}

/// Whether a byte `c` written right behind a tag's name would run on the
/// name, as HTML reads it: anything but white space, '/' and '>'.
inline bool place_runs_on_name(unsigned char c) { return !token_is_space(c) && c != '/' && c != '>'; }

/// The blanks of a tag as HTML reads them (no vertical tab).
inline bool place_is_blank(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

/// The place a start tag named `name` (its '>' read) opens under HTML5
/// markup: raw text for script and style, escapable raw text for textarea
/// and title, else plain text.
Place place_opened(std::string_view name);

/// Under -a, moves `v`, the context of a value printed at the place `to`,
/// over the literal byte `c` that took the place from `from` to `to`
/// (place_step, Html reading): the attribute's name is gathered as it is
/// read; as its value begins, the kind of the attribute is set, and the
/// JavaScript of an event handler or the start of a URL is followed from
/// there; in a script, its JavaScript. The readers under -a call it beside
/// place_step, each reader of the common path never.
void place_carry(ValueContext& v, Place from, Place to, unsigned char c);

/// place_after under the Html reading, `v` carried along (place_carry).
Place place_after_carry(Place from, std::string_view text, ValueContext& v, unsigned char& before);

/// The context of a value that begins at a group behind '=' (or as a
/// value's first literal byte is read): the attribute kept, its kind set,
/// the value's JavaScript and URL from their start.
void place_value_begins(ValueContext& v);

/// The fatal error of a URL whose scheme, not allowed, a printed value
/// wrote part of (`v.url.unsafe`; by default the context's).
[[noreturn]] void place_refuse_url(const Context& cx, const ValueContext& v);
[[noreturn]] inline void place_refuse_url(const Context& cx) { place_refuse_url(cx, cx.value_context); }

/// The fatal error of a value that cannot be written where the JavaScript
/// stands, for `r` (not JsRefusal::None).
[[noreturn]] void place_refuse_js(const Context& cx, JsRefusal r);

namespace place_detail {

// The raw text kinds' element names, as their end tags spell them.
inline std::string_view raw_name(PlaceKind k) {
  switch (k) {
    case PlaceKind::Script: return "script";
    case PlaceKind::Style: return "style";
    case PlaceKind::Textarea: return "textarea";
    default: return "title";
  }
}

inline unsigned char lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

// One byte of raw text: a step along "</name", blanks and '>', or back to
// the start of it.
inline Place raw_step(Place p, unsigned char c) {
  const std::string_view name = raw_name(p.kind);
  const std::size_t full = 2 + name.size();
  const std::size_t r = p.run;
  if (r == 1 && c == '/') return Place(p.kind, 2);
  if (r >= 2 && r < full && lower(c) == static_cast<unsigned char>(name[r - 2]))
    return Place(p.kind, static_cast<std::uint8_t>(r + 1));
  if (r >= full) {
    if (token_is_space(c)) return Place(p.kind, static_cast<std::uint8_t>(full + 1));
    if (c == '>') return Place();
  }
  return Place(p.kind, c == '<' ? 1 : 0);
}

// One byte of a start tag read as the HTML tokenizer reads it.
inline Place html_step(Place p, unsigned char c) {
  switch (p.kind) {
    case PlaceKind::Double:
      return c == '"' ? Place(PlaceKind::Between) : p;
    case PlaceKind::Single:
      return c == '\'' ? Place(PlaceKind::Between) : p;
    case PlaceKind::Equals:
      if (place_is_blank(c)) return p;
      if (c == '"') return Place(PlaceKind::Double);
      if (c == '\'') return Place(PlaceKind::Single);
      return c == '>' ? Place() : Place(PlaceKind::Unquoted);
    case PlaceKind::Unquoted:
      if (place_is_blank(c)) return Place(PlaceKind::Between);
      return c == '>' ? Place() : p;
    case PlaceKind::Name:
      if (place_is_blank(c)) return Place(PlaceKind::Between);
      if (c == '/') return Place(PlaceKind::SelfClose);
      return c == '>' ? Place() : p;
    case PlaceKind::AttrName:
      if (place_is_blank(c)) return Place(PlaceKind::AfterAttr);
      if (c == '=') return Place(PlaceKind::Equals);
      break;
    case PlaceKind::AfterAttr:
      if (place_is_blank(c)) return p;
      if (c == '=') return Place(PlaceKind::Equals);
      break;
    default:  // Between, SelfClose
      if (place_is_blank(c)) return Place(PlaceKind::Between);
      break;
  }
  if (c == '/') return Place(PlaceKind::SelfClose);
  if (c == '>') return Place();
  return Place(PlaceKind::AttrName);
}

// One byte of a tag read with quotes followed anywhere (Classic, Quotes):
// only the quoted runs and the '>' that ends the tag are told apart.
inline Place quotes_step(Place p, unsigned char c, unsigned char before, bool escapes) {
  if (place_quoted(p)) {
    const char quote = p.is(PlaceKind::Double) ? '"' : '\'';
    return c == quote && !(escapes && before == '\\') ? Place(PlaceKind::Between) : p;
  }
  if (c == '"') return Place(PlaceKind::Double);
  if (c == '\'') return Place(PlaceKind::Single);
  if (c == '>') return Place();
  // What continues a name in any markup (a tag rule's element, `<a-b`)
  // still stands right behind it.
  if (p.is(PlaceKind::Name) && (token_is_name_char(c) || c == '-' || c == ':')) return p;
  if (p.kind == PlaceKind::Declaration || p.kind == PlaceKind::EndTag) return p;
  if (c == '=') return Place(PlaceKind::Equals);
  if (p.is(PlaceKind::Equals)) return token_is_space(c) ? p : Place(PlaceKind::Unquoted);
  if (p.is(PlaceKind::Unquoted) && !token_is_space(c)) return p;
  return Place(PlaceKind::Between);
}

}  // namespace place_detail

/// The place behind the byte `c` read at `p`, with `before` the byte in
/// front of it on its line (0 for none) and `reading` the run's reading of
/// tags. This is the one reader of tags, comments and raw text: each reader
/// of the markup (the copy of tags and raw text, the skip of an untaken
/// section, paragraph mode, rule calls and their fast paths) finds the next
/// byte that matters and lets this decide what it means. The '>' that ends
/// a tag gives plain text; a tag's reader then enters raw text itself
/// (place_opened), as only it knows the name.
///
/// New kinds of place go into the switch below, with their own step
/// function beside raw_step and html_step.
inline Place place_step(Place p, unsigned char c, unsigned char before, TagReading reading) {
  using namespace place_detail;
  switch (p.kind) {
    case PlaceKind::Text:
      // "<!--" opens a comment; '<' and a letter a start tag, "</" an end
      // tag, "<!" and "<?" a declaration.
      if (p.run == 1) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return Place(PlaceKind::Name);
        if (c == '/') return Place(PlaceKind::EndTag);
        if (c == '!') return Place(PlaceKind::Text, 2);
        if (c == '?') return Place(PlaceKind::Declaration);
      } else if (p.run == 2) {
        if (c == '-') return Place(PlaceKind::Text, 3);
        return c == '>' ? Place() : Place(PlaceKind::Declaration);
      } else if (p.run == 3) {
        if (c == '-') return Place(PlaceKind::Comment);
        return c == '>' ? Place() : Place(PlaceKind::Declaration);
      }
      return Place(PlaceKind::Text, c == '<' ? 1 : 0);
    case PlaceKind::Comment:
      if (c == '-') return Place(PlaceKind::Comment, static_cast<std::uint8_t>(p.run < 2 ? p.run + 1 : 2));
      return c == '>' && p.run == 2 ? Place() : Place(PlaceKind::Comment);
    case PlaceKind::Script:
    case PlaceKind::Style:
    case PlaceKind::Textarea:
    case PlaceKind::Title:
      return raw_step(p, c);
    case PlaceKind::Actual:
      return p;
    case PlaceKind::EndTag:
    case PlaceKind::Declaration:
      if (reading == TagReading::Html) return c == '>' ? Place() : p;
      break;
    default:
      if (reading == TagReading::Html) return html_step(p, c);
      break;
  }
  return quotes_step(p, c, before, reading == TagReading::Classic);
}

/// The place behind `text`, bytes of a tag read from `from` (place_step for
/// each); `before` is the byte in front of it, and becomes its last byte.
Place place_after(Place from, std::string_view text, TagReading reading, unsigned char& before);

/// Under the readings that follow quotes anywhere only '>' and the quotes
/// matter, and the bytes between them are passed over sixteen at a time.
/// place_tag_end under the Html reading.
inline std::size_t place_tag_end_html(const char* p, std::size_t j, std::size_t n, Place& place) {
  for (; j < n; ++j) {
    if (place_quoted(place)) {
      j = scan_byte(p, j, n, place.is(PlaceKind::Double) ? '"' : '\'');
      if (j == n) return n;
    }
    place = place_step(place, static_cast<unsigned char>(p[j]),
                       j > 0 ? static_cast<unsigned char>(p[j - 1]) : 0, TagReading::Html);
    if (place.is(PlaceKind::Text)) return j;
  }
  return n;
}

/// The accelerator of the readings that follow quotes anywhere (the
/// classic one with `escapes`), where only '>' and the quotes matter: what
/// p[j, n) holds of the rest of a tag, inside the quoted run of `quote`
/// when it is not 0. Returns the index of the '>' that ends the tag, or n
/// with `quote` the quote of the run left open (or 0). Inside a tag
/// place_step hands each of those bytes to quotes_step, whose rule this
/// follows on the bits of a block (the PlaceTagEnd test holds the two
/// together): a call for each byte costs the plain copy some 5 %.
inline std::size_t place_quotes_scan(const char* p, std::size_t j, std::size_t n, char& quote,
                                     bool escapes) {
#if defined(__SSE2__)
  {
    using namespace byte_scan;
    // Each block of sixteen bytes is loaded once: the '>' and the quotes in
    // it are bits, taken in order from the lowest up.
    const __m128i gt = _mm_set1_epi8('>'), dq = _mm_set1_epi8('"'), sq = _mm_set1_epi8('\'');
    for (; n - j >= kBlock; j += kBlock) {
      const __m128i v = load_block(p + j);
      const unsigned g = bits(_mm_cmpeq_epi8(v, gt));
      const unsigned d = bits(_mm_cmpeq_epi8(v, dq));
      const unsigned s = bits(_mm_cmpeq_epi8(v, sq));
      unsigned ahead = ~0u;  // the bits not yet looked at
      for (;;) {
        const unsigned m = (quote == 0 ? g | d | s : quote == '"' ? d : s) & ahead;
        if (m == 0) break;
        const unsigned k = static_cast<unsigned>(__builtin_ctz(m));
        ahead = ~0u << k << 1;
        if (quote == 0) {
          if ((g >> k & 1) != 0) return j + k;
          quote = (d >> k & 1) != 0 ? '"' : '\'';
        } else if (!escapes || j + k == 0 || p[j + k - 1] != '\\') {
          quote = 0;
        }
      }
    }
  }
#endif
  for (;; ++j) {
    if (quote == 0) {
      j = scan_tag_rest(p, j, n);
      if (j == n || p[j] == '>') return j;
      quote = p[j];
    } else {
      for (;;) {
        j = scan_byte(p, j, n, quote);
        if (j == n || !escapes || j == 0 || p[j - 1] != '\\') break;
        ++j;
      }
      if (j == n) return n;
      quote = 0;
    }
  }
}

/// place_tag_end under the readings that follow quotes anywhere.
inline std::size_t place_tag_end_quotes(const char* p, std::size_t j, std::size_t n, Place& place,
                                        bool escapes) {
  char quote = place.is(PlaceKind::Double) ? '"' : place.is(PlaceKind::Single) ? '\'' : 0;
  const bool was_quoted = quote != 0;
  j = place_quotes_scan(p, j, n, quote, escapes);
  if (j < n)
    place = Place();
  else if (quote != 0)
    place = Place(quote == '"' ? PlaceKind::Double : PlaceKind::Single);
  else if (was_quoted)
    place = Place(PlaceKind::Between);
  return j;
}

/// What p[j, n) holds of the rest of a tag read from `place`: the index of
/// the '>' that ends it (place_step gives plain text there), or n when the
/// tag goes on past these bytes; `place` becomes the place there. p[0] has
/// no byte before it.
inline std::size_t place_tag_end(const char* p, std::size_t j, std::size_t n, Place& place,
                                 TagReading reading) {
  if (reading == TagReading::Html) return place_tag_end_html(p, j, n, place);
  return place_tag_end_quotes(p, j, n, place, reading == TagReading::Classic);
}

/// Checks `s`, printed between attributes at `at` (a place inside a tag),
/// and moves `at` behind it: what is printed there must be attributes, as
/// HTML reads them. Returns what is wrong, with `bad` the index of the byte
/// at fault (the size of `s` for a quote left open at its end), or an empty
/// view. Outside quoted values no '<', '>', '/' or control byte, no quote
/// or '=' where a name begins, no quote in a name, no quote, '=' or '`' in
/// an unquoted value; nor an event handler, nor a URL whose scheme is not
/// http, https, mailto or tel. `v` is the value context at `at`, moved along.
std::string_view place_attributes_fault(Place& at, ValueContext& v, std::string_view s,
                                        std::size_t& bad);

/// The fatal error for a value printed at `p` between attributes, which is
/// no list of attributes for `why` (place_attributes_fault), at the byte `c`
/// (0 for a quote left open); positioned at `at`.
[[noreturn]] void place_fault(const Context& cx, Cursor at, Place p, std::string_view why,
                              unsigned char c);

/// Runs a directive group inside a start tag or raw text, its "<\\" read:
/// every statement up to the group's '>', as the pass runs a group in text.
/// What the statements write (what they print, the documents they include)
/// goes out escaped for the place it is written at:
/// - in a quoted value: '&', '<', '>' and the value's own quote as references;
/// - in an unquoted value (or behind '='): those, the other quote, white
///   space, '=' and '`' as well, so that the value cannot end early;
/// - between attributes or behind the name: as written when it is
///   attributes (place_attributes_fault), the place moving along it; right
///   behind the name with a blank first where it would run on the name.
///   Anything else is the fatal error of place_fault, at the group;
/// - in raw text: as written, with a backslash put between a '<' and a '/'
///   behind it, so that no end tag comes of it.
/// `last` is the last byte the caller counts as written there: at a place
/// inside a tag, the last byte of the tag outside its values ('/' before the
/// '>' of a tag that opens nothing), which what is written between
/// attributes updates, 0 while nothing is written; in raw text, the last
/// byte written. Returns it as it stands after the group.
int place_group(Context& cx, int last);

/// What a group in an actual parameter of a rule call wrote: the bytes, and
/// the parts that `raw` printed (pairs of offsets, each from and to), which
/// are markup; the rest is data.
struct GroupValue {
  Str text;
  Vec<std::size_t> raw;
};

/// Runs a directive group inside an actual parameter of a rule call, its
/// "<\\" read, as the pass runs a group in text, and returns what it wrote
/// (what it prints, the documents it includes) as it stands. A section that
/// one of its statements opens ends inside the same group.
GroupValue place_group_value(Context& cx);

/// Appends `v` escaped for the quoted or unquoted value place `p` (behind
/// '=' an unquoted one), as a group's print is escaped there.
void place_escape(Place p, std::string_view v, Str& out);

/// The sections of one start tag or raw text under -a: at its first group,
/// the sections open in the text are set aside, so that a section inside it
/// begins and ends inside it ('end' without its 'if' otherwise); `close`, at
/// its end, reports a section still open and puts the others back.
class PlaceSections {
 public:
  explicit PlaceSections(Context& cx) : cx_(cx) {}
  ~PlaceSections() {
    if (own_) cx_.sections.swap(outer_);
  }
  PlaceSections(const PlaceSections&) = delete;
  PlaceSections& operator=(const PlaceSections&) = delete;

  /// At each group.
  void enter() {
    if (own_) return;
    outer_.swap(cx_.sections);
    own_ = true;
  }
  /// At the end of the tag or raw text: the fatal "'%s' without 'end'" for a
  /// section still open inside it.
  void close();

 private:
  Context& cx_;
  SectionList outer_;
  bool own_ = false;
};

}  // namespace ryn
