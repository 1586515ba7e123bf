// Tag names as HTML reads them: compared in any case, and under HTML5
// markup running on over '-' and ':' (custom elements, namespaced names);
// the names of void and pre elements.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "core/context.h"
#include "core/run_state.h"
#include "scanner/token.h"

namespace ryn {

/// Whether two tag names are equal, ASCII letters compared in any case.
inline bool tag_name_equal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

/// Whether `name` is one of `list`, in any case.
inline bool tag_name_in(std::string_view name, std::initializer_list<std::string_view> list) {
  for (std::string_view n : list)
    if (tag_name_equal(name, n)) return true;
  return false;
}

/// Under HTML5 markup a tag name holds name characters, '-' and ':' after its
/// first one: the end of the name whose characters run on from `from`.
inline std::size_t tag_name_end(std::string_view line, std::size_t from) {
  while (from < line.size()) {
    const unsigned char c = static_cast<unsigned char>(line[from]);
    if (!token_is_name_char(c) && c != '-' && c != ':') break;
    ++from;
  }
  return from;
}

/// Void elements: copied, never pushed, so they need no end tag. The HTML5
/// list is recognised in any case; the classic one only as written here.
inline bool tag_is_void(std::string_view name, bool html5) {
  switch (name.size()) {
    case 2:
      return html5 ? tag_name_in(name, {"br", "hr"}) : name == "br" || name == "hr";
    case 3:
      return html5 ? tag_name_in(name, {"col", "img", "wbr"}) : name == "img";
    case 4:
      return html5 ? tag_name_in(name, {"area", "base", "link", "meta"})
                   : name == "link" || name == "meta";
    case 5: return html5 && tag_name_in(name, {"embed", "input", "param", "track"});
    case 6: return html5 && tag_name_in(name, {"keygen", "source"});
    default: return false;
  }
}

/// Whether a start tag named `name` opens a pre element, whose content is
/// copied verbatim: "pre" or "PRE".
inline bool tag_is_pre(std::string_view name) {
  return name.size() == 3 && (name == "pre" || name == "PRE");
}

/// A plain start tag written whole, with `last` the last byte of it before
/// its '>' outside quotes (0 for none): its element is open from now on,
/// unless it is void or, under HTML5 markup, the tag ends in "/>".
inline void tag_plain_opened(Context& cx, std::string_view name, int last) {
  const bool html5 = cx.html5_markup();
  // Browsers ignore the slash of script and style, which are raw text and
  // never come here.
  if ((last == '/' && html5) || tag_is_void(name, html5)) return;
  cx.run->tag_stack.push(name);
}

}  // namespace ryn
