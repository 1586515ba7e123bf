// Places in the markup: where the pass stands as it reads a text, for what
// a directive group prints there under -a.
#pragma once

#include <cstdint>

namespace ryn {

/// The kinds of place. Each change of kind is made by place_step
/// (markup/place.h), the one reader of tags and raw text.
enum class PlaceKind : std::uint8_t {
  /// Plain text, and everything that is no tag, comment or raw text.
  Text,
  /// In an end tag, behind its "</".
  EndTag,
  /// In a declaration or processing instruction, behind its "<!" or "<?".
  Declaration,
  /// Right behind a start tag's name (or inside it: what runs on it).
  Name,
  /// Between attributes, before an attribute's name.
  Between,
  /// In an attribute's name.
  AttrName,
  /// Behind an attribute's name and blanks, where an '=' may follow.
  AfterAttr,
  /// Behind an attribute's '=' (and blanks), before its value.
  Equals,
  /// In an unquoted attribute value.
  Unquoted,
  /// In a value quoted with '"' or with '\''.
  Double,
  Single,
  /// Behind a '/' inside a start tag, where a '>' closes the tag as "/>".
  SelfClose,
  /// In the raw text of a script or a style element (HTML5 markup).
  Script,
  Style,
  /// In the escapable raw text of a textarea or a title element.
  Textarea,
  Title,
  /// Inside a comment, behind its "<!--".
  Comment,
  /// In an actual parameter of a rule call: what a group prints there is
  /// carried into the body as data.
  Actual,
};

/// Where the pass stands: a kind, and what the reader has seen of the
/// delimiter that would end it. New contexts that a value's escaping needs
/// to know (the attribute whose value this is, a script's string or
/// template literal, the part of a URL) are new members here, set by
/// place_step and read by the escaper of markup/place.cc; every reader then
/// carries them without change.
struct Place {
  constexpr Place(PlaceKind k = PlaceKind::Text, std::uint8_t r = 0) : kind(k), run(r) {}

  PlaceKind kind;
  /// Bytes matched of the delimiter that would end the place: in raw text,
  /// of "</name" (1 for '<', 2 for "</", 2 + k behind k bytes of the name,
  /// and one more once blanks follow the whole name); in a comment, the
  /// '-' bytes right before the cursor (at most 2); in text, of "<!--"
  /// (1 for '<', 2 for "<!", 3 for "<!-"). 0 elsewhere.
  std::uint8_t run;

  constexpr bool is(PlaceKind k) const { return kind == k; }
  friend constexpr bool operator==(Place, Place) = default;
};

}  // namespace ryn
