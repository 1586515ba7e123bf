// The escapers of printed values, and the readers of JavaScript and of a
// URL's start that tell which one a place needs.
#include "markup/escape.h"

#include <cstring>

#include "base/utf8.h"

namespace ryn {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void append(Str& out, std::string_view s) {
  mem_check_length(out.size() + s.size());
  out.append(s);
}

// `\u00HH` (JavaScript, and JSON too) for byte `c`.
void append_js_hex(Str& out, unsigned char c) {
  const char e[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
  append(out, std::string_view(e, 6));
}

// `\HH ` (CSS) for byte `c`.
void append_css_hex(Str& out, unsigned char c) {
  char e[4] = {'\\', kHex[c >> 4], kHex[c & 15], ' '};
  if (c < 16) {
    e[1] = kHex[c];
    e[2] = ' ';
    return append(out, std::string_view(e, 3));
  }
  append(out, std::string_view(e, 4));
}

// The bytes 128-255 that begin at v[i]: how many of them go out as they
// stand (a well-formed sequence under `utf8`, any byte otherwise), or 0
// for one byte that is escaped. U+2028 and U+2029 are escaped by the caller.
std::size_t high_run(std::string_view v, std::size_t i, bool utf8) {
  if (!utf8) return 1;
  return utf8_length(v.data() + i, v.size() - i);
}

// Whether v[i] begins U+2028 or U+2029 (E2 80 A8 or A9), the line ends of
// JavaScript outside ASCII.
bool js_line_separator(std::string_view v, std::size_t i) {
  return i + 2 < v.size() && static_cast<unsigned char>(v[i]) == 0xE2 &&
         static_cast<unsigned char>(v[i + 1]) == 0x80 &&
         (static_cast<unsigned char>(v[i + 2]) == 0xA8 || static_cast<unsigned char>(v[i + 2]) == 0xA9);
}

// The byte 128-255 at v[i] in a JavaScript string or regular expression:
// U+2028 or U+2029 written escaped (the bytes before it from `from` first),
// or a run that goes out as it stands passed over; `i` and `from` moved on.
// False for one byte that the caller escapes. Inlined: it runs per byte.
[[gnu::always_inline]] inline bool js_high(std::string_view v, std::size_t& i, std::size_t& from, bool utf8, Str& out) {
  if (utf8 && js_line_separator(v, i)) {
    append(out, v.substr(from, i - from));
    append(out, static_cast<unsigned char>(v[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029");
    i += 2;
    from = i + 1;
    return true;
  }
  if (const std::size_t k = high_run(v, i, utf8)) {
    i += k - 1;
    return true;
  }
  return false;
}

bool is_ident(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '$' || c >= 0x80;
}

bool is_js_space(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The keywords behind which an expression begins, so that a '/' there
// begins a regular expression.
bool regex_keyword(std::string_view w) {
  constexpr std::string_view kWords[] = {"return", "typeof", "instanceof", "in",     "of",
                                         "new",    "delete", "void",       "throw",  "case",
                                         "do",     "else",   "yield",      "await"};
  for (const std::string_view k : kWords)
    if (w == k) return true;
  return false;
}

// In code: the byte `c`, which is no identifier byte, ends the word there.
void js_end_word(JsPlace& p) {
  if (p.word_size == 0) return;
  p.regex = p.word_size <= sizeof p.word && regex_keyword(std::string_view(p.word, p.word_size));
  p.word_size = 0;
}

JsPlace js_code(JsPlace p, unsigned char c) {
  if (is_ident(c)) {
    if (p.word_size < sizeof p.word) p.word[p.word_size] = static_cast<char>(c);
    if (p.word_size < 255) ++p.word_size;
    p.regex = false;
    return p;
  }
  js_end_word(p);
  if (is_js_space(c)) return p;
  using In = JsPlace::In;
  switch (c) {
    case '"': p.in = In::Double; return p;
    case '\'': p.in = In::Single; return p;
    case '`': p.in = In::Template; return p;
    case '/': p.in = In::Slash; return p;
    case ')':
    case ']':
      p.regex = false;
      return p;
    case '{':
      if (p.depth > 0) {
        if (p.braces[p.depth - 1] == 255) {
          p.in = In::Lost;
          return p;
        }
        ++p.braces[p.depth - 1];
      }
      p.regex = true;
      return p;
    case '}':
      if (p.depth > 0) {
        if (p.braces[p.depth - 1] == 0) {
          --p.depth;
          p.in = In::Template;
          return p;
        }
        --p.braces[p.depth - 1];
      }
      p.regex = true;
      return p;
    default:
      // Any other operator or punctuator: an expression may follow.
      p.regex = true;
      return p;
  }
}

}  // namespace

void escape_html(std::string_view v, Str& out) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    std::string_view ref;
    switch (v[i]) {
      case '&': ref = "&amp;"; break;
      case '<': ref = "&lt;"; break;
      case '>': ref = "&gt;"; break;
      case '"': ref = "&quot;"; break;
      case '\'': ref = "&#39;"; break;
      default: continue;
    }
    append(out, v.substr(from, i - from));
    append(out, ref);
    from = i + 1;
  }
  append(out, v.substr(from));
}

void escape_js_string(std::string_view v, bool templ, bool utf8, Str& out) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const auto c = static_cast<unsigned char>(v[i]);
    std::string_view e;
    switch (c) {
      case '\n': e = "\\n"; break;
      case '\r': e = "\\r"; break;
      case '\t': e = "\\t"; break;
      // A backslash as \u005C, not doubled: a value printed in a group
      // inside a string inside another is escaped once per level, and each
      // level then adds bytes instead of doubling them.
      case '\\':
      case '"':
      case '\'':
      case '`':
      case '<':
        break;
      case '$':
      case '{':
        if (!templ) continue;
        break;
      default:
        if (c >= 0x20 && c != 0x7F && c < 0x80) continue;
        if (c >= 0x80 && js_high(v, i, from, utf8, out)) continue;
        break;
    }
    append(out, v.substr(from, i - from));
    if (e.empty())
      append_js_hex(out, c);
    else
      append(out, e);
    from = i + 1;
  }
  append(out, v.substr(from));
}

void escape_js_regex(std::string_view v, bool utf8, Str& out) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const auto c = static_cast<unsigned char>(v[i]);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
        c == ' ')
      continue;
    if (c >= 0x80 && js_high(v, i, from, utf8, out)) continue;
    append(out, v.substr(from, i - from));
    append_js_hex(out, c);
    from = i + 1;
  }
  append(out, v.substr(from));
}

void escape_js_value(std::string_view v, bool integer, bool utf8, Str& out) {
  if (integer) {
    if (!v.empty() && v[0] == '-') append(out, " ");
    return append(out, v);
  }
  append(out, "\"");
  escape_js_string(v, false, utf8, out);
  append(out, "\"");
}

void escape_js_percent(Str& js) {
  if (js.find('%') == Str::npos) return;
  Str out;
  for (const char c : js) {
    if (c == '%')
      append(out, "\\u0025");
    else
      append(out, std::string_view(&c, 1));
  }
  js.swap(out);
}

void escape_css(std::string_view v, bool utf8, Str& out) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const auto c = static_cast<unsigned char>(v[i]);
    if (c >= 0x80) {
      if (const std::size_t k = high_run(v, i, utf8)) {
        i += k - 1;
        continue;
      }
    } else if (c >= 0x20 && c != 0x7F && c != '<' && c != '"' && c != '\'' && c != '\\') {
      continue;
    }
    append(out, v.substr(from, i - from));
    append_css_hex(out, c);
    from = i + 1;
  }
  append(out, v.substr(from));
}

JsPlace js_next(JsPlace p, unsigned char c) {
  using In = JsPlace::In;
  switch (p.in) {
    case In::Code:
      return js_code(p, c);
    case In::Slash:
      if (c == '/') {
        p.in = In::LineComment;
        return p;
      }
      if (c == '*') {
        p.in = In::BlockComment;
        p.mark = false;
        return p;
      }
      if (p.regex) {
        p.in = In::Regex;
        p.escaped = false;
        return js_next(p, c);
      }
      // A division: an operand follows.
      p.in = In::Code;
      p.regex = true;
      return js_code(p, c);
    case In::Double:
    case In::Single:
    case In::Regex:
    case In::RegexClass:
      if (p.escaped) {
        p.escaped = false;
      } else if (c == '\\') {
        p.escaped = true;
      } else if ((p.in == In::Double && c == '"') || (p.in == In::Single && c == '\'') ||
                 (p.in == In::Regex && c == '/')) {
        p.in = In::Code;
        p.regex = false;
      } else if (p.in == In::Regex && c == '[') {
        p.in = In::RegexClass;
      } else if (p.in == In::RegexClass && c == ']') {
        p.in = In::Regex;
      } else if ((p.in == In::Regex || p.in == In::RegexClass) && c == '\n') {
        // A regular expression ends at its line; the script is in error.
        p.in = In::Code;
        p.regex = false;
      }
      return p;
    case In::Template:
      if (p.escaped) {
        p.escaped = false;
      } else if (c == '\\') {
        p.escaped = true;
        p.mark = false;
      } else if (c == '{' && p.mark) {
        p.mark = false;
        if (p.depth == sizeof p.braces) {
          p.in = In::Lost;
          return p;
        }
        p.braces[p.depth++] = 0;
        p.in = In::Code;
        p.regex = true;
      } else if (c == '`') {
        p.in = In::Code;
        p.regex = false;
        p.mark = false;
      } else {
        p.mark = c == '$';
      }
      return p;
    case In::LineComment:
      if (c == '\n' || c == '\r') p.in = In::Code;
      return p;
    case In::BlockComment:
      if (p.mark && c == '/') {
        p.in = In::Code;
        p.mark = false;
        return p;
      }
      p.mark = c == '*';
      return p;
    case In::Lost:
      return p;
  }
  return p;
}

JsRefusal js_escape(JsPlace& p, std::string_view v, bool integer, bool utf8, Str& out) {
  using In = JsPlace::In;
  switch (p.in) {
    case In::Slash:
      if (p.regex) {
        p.in = In::Regex;
        p.escaped = false;
        return js_escape(p, v, integer, utf8, out);
      }
      p.in = In::Code;
      p.regex = true;
      [[fallthrough]];
    case In::Code:
      escape_js_value(v, integer, utf8, out);
      p.word_size = 0;
      p.regex = false;
      return JsRefusal::None;
    case In::Double:
    case In::Single:
    case In::Template:
      if (p.escaped) return JsRefusal::Backslash;
      escape_js_string(v, p.in == In::Template, utf8, out);
      if (!v.empty()) p.mark = false;
      return JsRefusal::None;
    case In::Regex:
    case In::RegexClass:
      if (p.escaped) return JsRefusal::Backslash;
      escape_js_regex(v, utf8, out);
      return JsRefusal::None;
    case In::LineComment:
      for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] == '\n' || v[i] == '\r' || (utf8 && js_line_separator(v, i)))
          return JsRefusal::CommentEnd;
      break;
    case In::BlockComment:
      if (v.find("*/") != std::string_view::npos || (p.mark && !v.empty() && v[0] == '/') ||
          (!v.empty() && v.back() == '*'))
        return JsRefusal::CommentEnd;
      if (!v.empty()) p.mark = false;
      break;
    case In::Lost:
      return JsRefusal::Lost;
  }
  // In a comment the value means nothing to the script; only a '<' could
  // end the script or open a comment around it.
  std::size_t from = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] != '<') continue;
    append(out, v.substr(from, i - from));
    append_js_hex(out, '<');
    from = i + 1;
  }
  append(out, v.substr(from));
  return JsRefusal::None;
}

bool url_next(UrlStart& u, unsigned char c, bool printed) {
  using At = UrlStart::At;
  switch (u.at) {
    case At::Start:
      if (c <= ' ' || (u.srcset && c == ',')) return true;
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        u.at = At::Scheme;
        u.printed = printed;
        u.size = 1;
        u.scheme[0] = static_cast<char>(c | 0x20);
        return true;
      }
      u.at = At::Rest;
      return true;
    case At::Scheme:
      if (c == '\t' || c == '\n' || c == '\r') return true;
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
          c == '-' || c == '.') {
        u.printed = u.printed || printed;
        if (u.size < sizeof u.scheme)
          u.scheme[u.size++] = static_cast<char>(c >= 'A' && c <= 'Z' ? c | 0x20 : c);
        return true;
      }
      u.at = At::Rest;
      if (c != ':') return url_next(u, c, printed);
      if (!(u.printed || printed)) return true;
      {
        const std::string_view s = u.scheme_text();
        if (s == "http" || s == "https" || s == "mailto" || s == "tel") return true;
      }
      u.unsafe = true;
      return false;
    case At::Rest:
      if (u.srcset && (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'))
        u.at = At::Descriptor;
      return true;
    case At::Descriptor:
      if (c == ',') u.at = At::Start;
      return true;
  }
  return true;
}

AttrKind attr_kind(std::string_view name) {
  // Compared in lower case: HTML names are; no name of these is longer.
  char low[16];
  if (name.size() > sizeof low) return AttrKind::Other;
  for (std::size_t k = 0; k < name.size(); ++k) {
    const auto c = static_cast<unsigned char>(name[k]);
    low[k] = static_cast<char>(c >= 'A' && c <= 'Z' ? c | 0x20 : c);
  }
  std::string_view n(low, name.size());
  if (n.size() > 2 && n.starts_with("on")) return AttrKind::Script;
  if (n == "srcset" || n == "imagesrcset") return AttrKind::Srcset;
  if (n == "srcdoc") return AttrKind::Html;
  if (n.starts_with("xlink:")) n.remove_prefix(6);
  constexpr std::string_view kUrls[] = {
      "href",     "src",      "action",  "formaction", "poster",   "cite",    "data",
      "background", "codebase", "longdesc", "usemap",   "manifest", "icon",   "profile",
      "classid",  "archive",  "lowsrc",  "dynsrc",     "xml:base",
  };
  for (const std::string_view k : kUrls)
    if (n == k) return AttrKind::Url;
  return AttrKind::Other;
}

AttrKind attr_kind(const AttrName& n) {
  if (n.size > 2 && n.text[0] == 'o' && n.text[1] == 'n') return AttrKind::Script;
  if (n.size > sizeof n.text) return AttrKind::Other;
  return attr_kind(std::string_view(n.text, n.size));
}

std::size_t xml_disallowed(std::string_view v, bool utf8) {
  for (std::size_t i = 0; i < v.size(); ++i) {
    const auto c = static_cast<unsigned char>(v[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return i;
    if (utf8 && c == 0xEF && i + 2 < v.size() && static_cast<unsigned char>(v[i + 1]) == 0xBF &&
        (static_cast<unsigned char>(v[i + 2]) & 0xFE) == 0xBE)
      return i;
  }
  return std::string_view::npos;
}

}  // namespace ryn
