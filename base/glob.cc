// Matching names against patterns.
#include "base/glob.h"

#include <cstddef>

namespace ryn {
namespace {

// Whether the bracket expression at `p[i]` ('[') matches `c`; `i` goes
// behind it. A '[' without its ']' matches itself alone.
bool bracket(std::string_view p, std::size_t& i, unsigned char c) {
  std::size_t k = i + 1;
  const bool negate = k < p.size() && (p[k] == '!' || p[k] == '^');
  if (negate) ++k;
  bool in = false;
  bool first = true;
  for (; k < p.size() && (first || p[k] != ']'); first = false) {
    unsigned char lo = static_cast<unsigned char>(p[k]);
    unsigned char hi = lo;
    if (k + 2 < p.size() && p[k + 1] == '-' && p[k + 2] != ']') {
      hi = static_cast<unsigned char>(p[k + 2]);
      k += 3;
    } else {
      k += 1;
    }
    if (lo <= c && c <= hi) in = true;
  }
  if (k >= p.size()) {
    ++i;
    return c == '[';
  }
  i = k + 1;
  return in != negate;
}

}  // namespace

bool glob_match(std::string_view p, std::string_view name) {
  if (!name.empty() && name[0] == '.' && (p.empty() || p[0] != '.')) return false;
  std::size_t i = 0;
  std::size_t n = 0;
  // The last '*' seen, and the byte of the name it is tried at: a mismatch
  // lets that star take one byte more, so no match is tried twice.
  std::size_t star = std::string_view::npos;
  std::size_t star_name = 0;
  while (n < name.size()) {
    if (i < p.size() && p[i] == '*') {
      star = ++i;
      star_name = n;
      continue;
    }
    if (i < p.size()) {
      std::size_t next = i + 1;
      bool ok;
      if (p[i] == '?')
        ok = true;
      else if (p[i] == '[')
        ok = bracket(p, next = i, static_cast<unsigned char>(name[n]));
      else
        ok = p[i] == name[n];
      if (ok) {
        i = next;
        ++n;
        continue;
      }
    }
    if (star == std::string_view::npos) return false;
    i = star;
    n = ++star_name;
  }
  while (i < p.size() && p[i] == '*') ++i;
  return i == p.size();
}

bool glob_has_wildcard(std::string_view p) {
  return p.find_first_of("*?[") != std::string_view::npos;
}

}  // namespace ryn
