// Places in the markup: where the pass stands as it reads a text, for what
// a directive group prints there under -a.
#pragma once

#include <cstdint>

namespace ryn {

/// Where the pass stands: in plain text, at a place inside a start tag (or a
/// rule call's rest), or inside the raw text of a script or style element.
/// What a group prints at a place inside a tag or raw text is escaped for
/// that place (markup/place.h).
enum class Place : std::uint8_t {
  /// Plain text, and everything that is no start tag or raw text.
  Text,
  /// Right behind a start tag's name (or what runs on it, '-' or ':').
  Name,
  /// Between attributes, or in an attribute's name.
  Between,
  /// Behind an attribute's '=', before its value.
  Equals,
  /// In an unquoted attribute value.
  Unquoted,
  /// In a value quoted with '"' or with '\''.
  Double,
  Single,
  /// In the raw text of a script or a style element (HTML5 markup).
  Script,
  Style,
  /// In an actual parameter of a rule call: what a group prints there is
  /// part of the value as it stands.
  Actual,
};

}  // namespace ryn
