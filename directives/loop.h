// The rounds of a for loop: the records of a data file or the files of a
// folder, filtered, sorted, grouped by distinct value and cut to a count,
// each round giving its values to the loop's variables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/memory.h"
#include "core/context.h"
#include "core/table.h"

namespace ryn {

struct LoopRounds {
  /// The records, with the loop's variables as the names of their fields.
  Table table;
  /// The row of each round, in order.
  Vec<std::uint32_t> rows;
  /// With `distinct`: the field it groups by, and the value and count of
  /// each round.
  std::size_t distinct_field = std::string_view::npos;
  Vec<Str> values;
  Vec<std::uint32_t> counts;
  /// The integer variable of `count`, empty for none.
  Str count_name;
  /// The round that runs.
  std::size_t round = 0;
  /// Where the loop's text begins: just behind the statement's ';' or '>',
  /// which `ending` holds.
  Cursor body;
  char ending = '>';
};

/// Reads a for statement from behind its keyword up to and including its
/// ';' or '>', and works out its rounds.
std::shared_ptr<LoopRounds> loop_read(Context& cx);

/// Gives the values of round `r.round` to the loop's variables, as let
/// gives them; false when there is no such round.
bool loop_assign(Context& cx, LoopRounds& r);

}  // namespace ryn
