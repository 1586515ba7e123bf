// A place in a text.
#pragma once

#include <cstdint>

namespace ryn {

/// A place in a text: a line number and the index of a byte on that line.
/// Saving the cursor and assigning it back is how a scan is undone.
struct Cursor {
  std::int32_t line = 0;
  std::int32_t column = 0;
  bool operator==(const Cursor&) const = default;
};

}  // namespace ryn
