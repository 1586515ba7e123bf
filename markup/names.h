// Tag names as HTML reads them: compared in any case, and under HTML5
// markup running on over '-' and ':' (custom elements, namespaced names).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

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

}  // namespace ryn
