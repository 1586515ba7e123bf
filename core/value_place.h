// What a value printed inside a tag or raw text needs to know of where it
// lands, beyond the kind of place: the attribute, the JavaScript around it,
// the start of a URL. Data only; markup/escape.h reads and moves them.
#pragma once

#include <cstdint>
#include <string_view>

namespace ryn {

/// What kind of value an attribute of name `name` holds, for a value
/// printed into it: a URL (href, src, action, ...), a srcset, JavaScript
/// (an `on...` event handler), a document of HTML (an iframe's srcdoc), or
/// anything else.
/// A URL attribute whose value the author began with "javascript:" holds
/// JavaScript from there on (ScriptUrl).
enum class AttrKind : std::uint8_t { Other, Url, Srcset, Script, Html, ScriptUrl };

/// The name of the attribute being read, byte by byte, as much of it as
/// attr_kind needs: its first bytes in lower case, and how many there are.
struct AttrName {
  std::uint8_t size = 0;  // up to 255
  char text[12] = {};

  void add(unsigned char c) {
    if (size < sizeof text) text[size] = static_cast<char>(c >= 'A' && c <= 'Z' ? c | 0x20 : c);
    if (size < 255) ++size;
  }
  bool operator==(const AttrName&) const = default;
};

/// Where a reader of JavaScript stands, as far as a value printed there
/// needs it: in code, in which kind of literal, in a comment. It follows
/// the template's bytes one at a time (js_next); a value written by the
/// escaper of its place leaves it where it was, a value in code leaves it
/// behind an operand.
struct JsPlace {
  enum class In : std::uint8_t {
    /// Code outside literals and comments.
    Code,
    /// Code right behind a '/': a comment, a division or a regular
    /// expression, by the byte that follows.
    Slash,
    /// A string literal quoted with '"' or '\''.
    Double,
    Single,
    /// The text of a template literal (between '`' and '`' or "${").
    Template,
    /// A regular expression literal, and a [...] class inside one.
    Regex,
    RegexClass,
    LineComment,
    BlockComment,
    /// Deeper inside templates than the reader follows: no value may be
    /// printed here.
    Lost,
  };
  In in = In::Code;
  /// In a literal or a template: the byte before was a backslash, which
  /// escapes this one.
  bool escaped = false;
  /// In a block comment: the byte before was '*'; in a template: '$'.
  bool mark = false;
  /// In code (and behind a '/'): a '/' here begins a regular expression,
  /// not a division.
  bool regex = true;
  /// In code: the identifier or number that ends here, its first bytes
  /// (`word_size` counts them all, up to 255), for the keywords behind
  /// which an expression begins.
  std::uint8_t word_size = 0;
  char word[10] = {};
  /// The "${" open, and in each the '{' opened inside it and not closed.
  std::uint8_t depth = 0;
  std::uint8_t braces[4] = {};

  bool operator==(const JsPlace&) const = default;
};

/// The start of a URL attribute's value as its bytes are read, the
/// author's and the printed ones: whether a printed value writes any part
/// of the URL's scheme. Bytes of 0-32 at the start are skipped and tabs and
/// line ends inside the scheme dropped, as browsers read a URL; in a srcset
/// each candidate's URL starts anew behind a ','.
struct UrlStart {
  enum class At : std::uint8_t {
    /// Nothing but blanks read yet.
    Start,
    /// What may be a scheme: a letter, then letters, digits, '+', '-', '.'.
    Scheme,
    /// Past the scheme, or no scheme.
    Rest,
    /// In a srcset, behind a candidate's URL.
    Descriptor,
  };
  At at = At::Start;
  bool srcset = false;
  /// A printed value wrote a byte of the scheme being read.
  bool printed = false;
  /// A scheme was completed that a printed value wrote part of and that is
  /// not allowed (url_next returned false); it stays in `scheme`.
  bool unsafe = false;
  /// The scheme read so far, lower case, its first bytes.
  std::uint8_t size = 0;
  char scheme[20] = {};

  std::string_view scheme_text() const { return std::string_view(scheme, size); }
  bool operator==(const UrlStart&) const = default;
};

/// What a value printed at a place inside a tag or raw text needs beyond
/// the place itself (core/pass_place.h): the attribute whose name or value
/// it is, and in a value the kind of it; where the JavaScript stands in a
/// script or an event handler's value; what of a URL's start was read. The
/// readers under -a move it beside the place (place_carry); kept out of the
/// place, which every reader of the common path copies, so that it stays
/// two bytes there.
struct ValueContext {
  AttrName attr;
  AttrKind value = AttrKind::Other;
  JsPlace js;
  UrlStart url;

  bool operator==(const ValueContext&) const = default;
};

}  // namespace ryn
