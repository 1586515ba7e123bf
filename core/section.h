// Sections of a text: the conditional and repeated parts that directive
// groups open with "if" or "while" and close with "end".
#pragma once

#include <cstdint>
#include <memory>

#include "base/memory.h"
#include "core/cursor.h"

namespace ryn {

/// What opened a section.
enum class SectionKind { If, While, For };

/// The rounds of a for loop, and which one runs (see directives/loop.h).
struct LoopRounds;

/// One open section.
struct Section {
  SectionKind kind = SectionKind::If;
  /// Just behind the keyword that opened it: its messages point here, and a
  /// loop goes back here to read its condition again.
  Cursor opened;
  /// if: one of its parts has been taken, so the parts after it are skipped.
  bool taken = false;
  /// if: its else part has been reached.
  bool after_else = false;
  /// while: the condition failed; the text up to the end is being skipped.
  bool finished = false;
  /// while: how often the condition has held since the loop was entered.
  std::int32_t rounds = 0;
  /// The last section closed directly inside this one: its kind, just behind
  /// its keyword, and just behind the "end" that closed it (line -1: none),
  /// for the note on a section whose "end" an inner one may have taken.
  SectionKind inner_kind = SectionKind::If;
  Cursor inner_opened{-1, 0};
  Cursor inner_end{};
  /// for: its rounds; none while a skip passes over the loop.
  std::shared_ptr<LoopRounds> rounds_of = nullptr;
};

/// The sections open in one text, innermost last. Each text (a document, an
/// included document, one rule expansion) has its own list, so a section
/// begins and ends in the same text.
using SectionList = Vec<Section>;

/// Closes the innermost section of `list` at the "end" that `end` stands
/// just behind, which the section around it keeps as its last inner one.
inline void section_close(SectionList& list, Cursor end) {
  const Section inner = list.back();
  list.pop_back();
  if (list.empty()) return;
  Section& outer = list.back();
  outer.inner_kind = inner.kind;
  outer.inner_opened = inner.opened;
  outer.inner_end = end;
}

}  // namespace ryn
