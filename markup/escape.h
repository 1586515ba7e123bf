// What a directive group prints, written so that it stays data where it
// lands: in text, in a JavaScript string or a script's code, in a style
// sheet, at the start of a URL, in an XML document. Pure functions of the
// value and the place; the writer of a place picks one (markup/place.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "base/memory.h"

namespace ryn {

/// Appends `v` with '&', '<', '>', '"' and '\'' as references, so that it
/// stands as text in an element or in a quoted attribute value (what `esc`
/// gives).
void escape_html(std::string_view v, Str& out);

/// Appends `v` as the body of a JavaScript string literal of any quote, a
/// template's text too: the same characters, and nothing that ends the
/// literal or the script around it. Quotes, '`' and '<' are written `\xHH`,
/// a backslash doubled, line ends and other control bytes as escapes; in a
/// template (`templ`) '$' and '{' too, so that no `${` begins. Under
/// `utf8`, U+2028 and U+2029 become `\u2028` and `\u2029`, and a byte that
/// is no part of a well-formed sequence `\xHH` (the character its reference
/// would show); otherwise bytes 128-255 stay as they are, as in text.
void escape_js_string(std::string_view v, bool templ, bool utf8, Str& out);

/// Appends `v` as a part of a JavaScript regular expression that matches it
/// as it stands: every ASCII byte but letters, digits, '_' and the blank
/// as `\xHH`; bytes 128-255 as in escape_js_string.
void escape_js_regex(std::string_view v, bool utf8, Str& out);

/// Appends `v` as a JavaScript value where code stands: an integer
/// (`integer`, its decimal digits) as a number, with a blank in front when
/// it is negative so that it cannot join a '-' or '+' before it; anything
/// else as a string literal in double quotes.
void escape_js_value(std::string_view v, bool integer, bool utf8, Str& out);

/// Appends `v` for the raw text of a style element: '<', the quotes, the
/// backslash, line ends and other control bytes as CSS escapes (`\3C `),
/// which read as the same characters in a string and in an identifier.
/// Bytes 128-255 as in escape_js_string, with `\HH `.
void escape_css(std::string_view v, bool utf8, Str& out);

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

/// The place behind byte `c` of script text read at `p`.
JsPlace js_next(JsPlace p, unsigned char c);

/// Why a value cannot be written at a JavaScript place, or None.
enum class JsRefusal : std::uint8_t {
  None,
  /// Right behind a backslash in a literal: the value's first byte would
  /// be taken as escaped.
  Backslash,
  /// In a line comment, a line end; in a block comment, "*/" or a '*' at
  /// the end (the text behind could close the comment).
  CommentEnd,
  /// The reader lost its place (templates nested too deeply).
  Lost,
};

/// Appends `v`, printed at `p`, escaped for that place (a value of
/// `integer` type in code as a number), and moves `p` behind it. Returns
/// why it cannot, with nothing appended and `p` as it was.
JsRefusal js_escape(JsPlace& p, std::string_view v, bool integer, bool utf8, Str& out);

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
  /// The scheme read so far, lower case, its first bytes.
  std::uint8_t size = 0;
  char scheme[32] = {};

  std::string_view scheme_text() const { return std::string_view(scheme, size); }
};

/// Reads byte `c` of a URL attribute's value, `printed` by a group or the
/// author's. False when that completes a scheme (its ':') that a printed
/// value wrote part of and that is not http, https, mailto or tel; the
/// scheme is then in `u.scheme_text()`.
bool url_next(UrlStart& u, unsigned char c, bool printed);

/// What kind of value an attribute of name `name` holds, for a value
/// printed into it: a URL (href, src, action, ...), a srcset, JavaScript
/// (an `on...` event handler), or anything else.
enum class AttrKind : std::uint8_t { Other, Url, Srcset, Script };
AttrKind attr_kind(std::string_view name);

/// The name of the attribute being read, byte by byte, as much of it as
/// attr_kind needs: its first bytes in lower case, and how many there are.
struct AttrName {
  std::uint8_t size = 0;  // up to 255
  char text[12] = {};

  void add(unsigned char c) {
    if (size < sizeof text) text[size] = static_cast<char>(c >= 'A' && c <= 'Z' ? c | 0x20 : c);
    if (size < 255) ++size;
  }
  /// The kind of the attribute of the name read so far.
  AttrKind kind() const;
  bool operator==(const AttrName&) const = default;
};

/// The index of the first byte of `v` that XML 1.0 does not allow (a
/// control byte other than tab, line feed and carriage return; under
/// `utf8`, the first byte of U+FFFE or U+FFFF), or npos.
std::size_t xml_disallowed(std::string_view v, bool utf8);

}  // namespace ryn
