// The stage of -c in front of a file: the bytes of a line that may yet be
// taken back wait here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/memory.h"
#include "base/output_sink.h"

namespace ryn {

/// Held bytes: from `begin` on, the bytes an output writes by `write_held`
/// may yet be taken back, as long as nothing else is written (the hold is
/// clean). Positions are the output's (bytes written so far). The output
/// hands its buffer here as it spills; the bytes of a clean hold stay, the
/// rest go on to the stage it is attached to, so neither the file nor another
/// reader sees them, however many they are.
class HeldLines {
 public:
  /// The most bytes a hold keeps (16 MiB): past them the hold ends, so the
  /// memory it takes stays bounded however long a line of blanks a loop writes.
  static constexpr std::uint64_t kMaxHeld = std::uint64_t{16} << 20;

  /// Puts the stage in front of `next`, where what goes on goes.
  void attach(OutputSink& next) { next_ = &next; }
  /// Whether it is in front of a stage: an output without it holds nothing.
  bool attached() const { return next_ != nullptr; }

  /// A hold begins at `at`; `at_line_start`: right after a line feed or at
  /// the start of the output.
  void begin(std::uint64_t at, bool at_line_start) {
    held_ = true;
    start_ = end_ = at;
    at_line_start_ = at_line_start;
  }
  /// Whether a hold runs and nothing but held bytes came up to `position`.
  bool clean(std::uint64_t position) const { return held_ && position == end_; }
  /// Held bytes were written up to `position`.
  void held_to(std::uint64_t position) { end_ = position; }
  /// How many more bytes the hold may keep.
  std::uint64_t room() const { return kMaxHeld - (end_ - start_); }
  /// Ends the hold: its bytes go on with the next ones.
  void end() { held_ = false; }

  /// The bytes of the output's buffer, which begin at `at`. With `keep` and
  /// a clean hold, those from its start on stay here (which may throw the
  /// allocation error); else every byte goes on and the hold ends.
  void take(std::string_view bytes, std::uint64_t at, bool keep);

  /// For a drop from `at` in a clean hold: false when `at` is before the
  /// hold and the hold did not begin at the start of a line; else true, with
  /// `at` moved up to the hold's start when it was before it.
  bool droppable(std::uint64_t& at) const {
    if (at >= start_) return true;
    if (!at_line_start_) return false;
    at = start_;
    return true;
  }
  /// Takes back the bytes kept here from `at` on, where the output's buffer
  /// began at `spilled`, and ends the held bytes at `at`. Returns whether
  /// the byte before `at` is a line feed (or `at` the output's start).
  bool drop(std::uint64_t at, std::uint64_t spilled) {
    kept_.resize(kept_.size() - static_cast<std::size_t>(spilled - at));
    end_ = at;
    // Held bytes are blanks: the byte before them tells.
    return kept_.empty() ? at_line_start_ : kept_.back() == '\n';
  }

 private:
  OutputSink* next_ = nullptr;
  bool held_ = false;
  // The held bytes, [start_, end_) in positions, while held_.
  std::uint64_t start_ = 0;
  std::uint64_t end_ = 0;
  bool at_line_start_ = false;
  // The held bytes handed here that stay, up to the output's buffer.
  Str kept_;
};

}  // namespace ryn
