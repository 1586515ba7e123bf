// What a directive group prints, written so that it stays data where it
// lands: in text, in a JavaScript string or a script's code, in a style
// sheet, at the start of a URL, in an XML document. Pure functions of the
// value and the place; the writer of a place picks one (markup/place.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "base/memory.h"
#include "core/value_place.h"

namespace ryn {

/// Appends `v` with '&', '<', '>', '"' and '\'' as references, so that it
/// stands as text in an element or in a quoted attribute value (what `esc`
/// gives).
void escape_html(std::string_view v, Str& out);

/// Appends `v` as the body of a JavaScript string literal of any quote, a
/// template's text too: the same characters, and nothing that ends the
/// literal or the script around it. Quotes, '`' and '<' are written `\u00HH`
/// (an escape JSON reads too, for a script of data),
/// a backslash doubled, line ends and other control bytes as escapes; in a
/// template (`templ`) '$' and '{' too, so that no `${` begins. Under
/// `utf8`, U+2028 and U+2029 become `\u2028` and `\u2029`, and a byte that
/// is no part of a well-formed sequence `\u00HH` (the character its reference
/// would show); otherwise bytes 128-255 stay as they are, as in text.
void escape_js_string(std::string_view v, bool templ, bool utf8, Str& out);

/// Appends `v` as a part of a JavaScript regular expression that matches it
/// as it stands: every ASCII byte but letters, digits, '_' and the blank
/// as `\u00HH`; bytes 128-255 as in escape_js_string.
void escape_js_regex(std::string_view v, bool utf8, Str& out);

/// Appends `v` as a JavaScript value where code stands: an integer
/// (`integer`, its decimal digits) as a number, with a blank in front when
/// it is negative so that it cannot join a '-' or '+' before it; anything
/// else as a string literal in double quotes.
void escape_js_value(std::string_view v, bool integer, bool utf8, Str& out);

/// Rewrites each '%' of `js`, JavaScript written by the escapers above, as
/// `\u0025`: in a javascript: URL the browser percent-decodes the code before
/// it runs, and no '%' of them stands outside a literal or a comment.
void escape_js_percent(Str& js);

/// Appends `v` for the raw text of a style element: '<', the quotes, the
/// backslash, line ends and other control bytes as CSS escapes (`\3C `),
/// which read as the same characters in a string and in an identifier.
/// Bytes 128-255 as in escape_js_string, with `\HH `.
void escape_css(std::string_view v, bool utf8, Str& out);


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


/// Reads byte `c` of a URL attribute's value, `printed` by a group or the
/// author's. False when that completes a scheme (its ':') that a printed
/// value wrote part of and that is not http, https, mailto or tel; the
/// scheme is then in `u.scheme_text()`, and `u.unsafe` set.
bool url_next(UrlStart& u, unsigned char c, bool printed);

/// What kind of value an attribute of name `name` holds, for a value
/// printed into it: a URL (href, src, action, ...), a srcset, JavaScript
/// (an `on...` event handler), HTML (srcdoc), or anything else.
AttrKind attr_kind(std::string_view name);
/// The kind of the attribute whose name `n` holds as read so far.
AttrKind attr_kind(const AttrName& n);


/// The index of the first byte of `v` that XML 1.0 does not allow (a
/// control byte other than tab, line feed and carriage return; under
/// `utf8`, the first byte of U+FFFE or U+FFFF), or npos.
std::size_t xml_disallowed(std::string_view v, bool utf8);

}  // namespace ryn
