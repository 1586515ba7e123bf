// Directive groups inside start tags and raw text (-a): the place the pass
// stands at as it reads the literal bytes there, and what a group prints at
// a place, escaped so that it cannot end that place early.
#pragma once

#include <string_view>

#include "core/context.h"
#include "core/pass_place.h"
#include "scanner/token.h"

namespace ryn {

/// Whether `p` is inside a quoted attribute value, where '>' ends nothing.
inline bool place_quoted(Place p) { return p == Place::Double || p == Place::Single; }

/// Whether `p` is inside the raw text of a script or style element.
inline bool place_raw(Place p) { return p == Place::Script || p == Place::Style; }

/// Whether a byte `c` written right behind a tag's name would run on the
/// name, as HTML reads it: anything but white space, '/' and '>'.
inline bool place_runs_on_name(unsigned char c) { return !token_is_space(c) && c != '/' && c != '>'; }

/// The place behind the literal byte `c` of a start tag, read at `p` (a place
/// inside a tag; a '>' outside quotes ends the tag and is the caller's), with
/// `before` the byte in front of it on its line (0 for none). Quotes are
/// followed as the copy of a tag without groups follows them, so that a tag
/// ends where it would without -a: a quote opens a quoted run wherever it
/// stands outside one, and closes it at the same quote, which in the classic
/// markup (`escapes`) a backslash right before it shields.
inline Place place_next(Place p, unsigned char c, unsigned char before, bool escapes) {
  switch (p) {
    case Place::Double:
    case Place::Single: {
      const char quote = p == Place::Double ? '"' : '\'';
      return c == quote && !(escapes && before == '\\') ? Place::Between : p;
    }
    default:
      break;
  }
  if (c == '"') return Place::Double;
  if (c == '\'') return Place::Single;
  switch (p) {
    case Place::Name:
      // What continues a name in any markup (a tag rule's element, `<a-b`)
      // still stands right behind it.
      return token_is_name_char(c) || c == '-' || c == ':' ? Place::Name
             : c == '=' ? Place::Equals : Place::Between;
    case Place::Equals:
      return token_is_space(c) ? Place::Equals : Place::Unquoted;
    case Place::Unquoted:
      return token_is_space(c) ? Place::Between : Place::Unquoted;
    default:
      return c == '=' ? Place::Equals : Place::Between;
  }
}

/// The place behind `text`, literal bytes of a start tag read from `from`
/// (place_next for each); `before` is the byte in front of it, and becomes
/// its last byte.
Place place_after(Place from, std::string_view text, bool escapes, unsigned char& before);

/// Runs a directive group inside a start tag or raw text, its "<\\" read:
/// every statement up to the group's '>', as the pass runs a group in text.
/// What the statements write (what they print, the documents they include)
/// goes out escaped for the place it is written at:
/// - in a quoted value: '&', '<', '>' and the value's own quote as references;
/// - in an unquoted value (or behind '='): those, the other quote, white
///   space, '=' and '`' as well, so that the value cannot end early;
/// - between attributes: as written (right behind the name, see `glue`);
/// - in raw text: as written, with a backslash put between a '<' and a '/'
///   behind it, so that no end tag comes of it.
/// `last` is the last byte the caller counts as written there: at a place
/// inside a tag, the last byte of the tag outside its values ('/' before the
/// '>' of a tag that opens nothing), which what is written between
/// attributes updates, 0 while nothing is written; in raw text, the last
/// byte written. Returns it as it stands after the group. With `glue`, the
/// tag's name was written last when `last` is 0: a blank goes first when
/// what the group writes would run on the name.
int place_group(Context& cx, int last, bool glue);

/// Runs a directive group inside an actual parameter of a rule call, its
/// "<\\" read, as the pass runs a group in text, and returns what it wrote
/// (what it prints, the documents it includes) as it stands. A section that
/// one of its statements opens ends inside the same group.
Str place_group_value(Context& cx);

/// Sets the place of `cx` to `p`, once what the group running there wrote so
/// far has gone out escaped for the place it was written at. A skip or a
/// loop inside a tag moves the place while a group runs.
void place_set(Context& cx, Place p);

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
