// Name patterns: '*', '?' and bracket expressions, as a shell matches file names.
#pragma once

#include <string_view>

namespace ryn {

/// Whether `name` matches `pattern`: '*' any run of bytes, '?' one byte,
/// `[abc]`, `[a-z]` and `[!a-z]` (or `[^a-z]`) one byte of a set or not of
/// it; any other byte itself. A name that begins with '.' matches only a
/// pattern that begins with '.'. Time is at most the name's length times the
/// pattern's: a mismatch after a '*' lets that star take one byte more.
bool glob_match(std::string_view pattern, std::string_view name);

/// Whether `pattern` holds a byte that matches other than itself.
bool glob_has_wildcard(std::string_view pattern);

}  // namespace ryn
