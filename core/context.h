// The processing context: the text being read with its cursor, where the
// output goes, the file names and the mode flags.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/memory.h"
#include "base/shared_str.h"
#include "core/lines.h"

namespace ryn {

struct RunState;
class Output;

/// Lines are numbered in one space of this many slots: a text never holds
/// more, and a rule expansion numbers its lines from the calling line on.
inline constexpr std::int32_t kMaxLines = 65536;

/// A line is never longer than this: the cursor column is a 32-bit index.
inline constexpr std::size_t kMaxLineBytes = 0x7ffffffe;

/// A place in a text: a line number and the index of a byte on that line.
/// Saving the cursor and assigning it back is how a scan is undone.
struct Cursor {
  std::int32_t line = 0;
  std::int32_t column = 0;
  bool operator==(const Cursor&) const = default;
};

struct Context {
  /// What lives for the whole run and is shared by every context.
  RunState* run = nullptr;
  /// The file being loaded or processed; shown in message prefixes. A child
  /// shares its parent's name.
  SharedStr file_name;
  /// The name of the output being written (set by the command-line run).
  SharedStr output_name;
  /// Where the markup pass writes; owned by the command-line run, shared by children.
  Output* out = nullptr;

  /// Line `first + k` is the k-th line held, without its line end. Line
  /// numbers below `first` hold nothing (a rule expansion starts at its
  /// calling line).
  std::int32_t first = 0;
  /// One more than the number of the last line held (0 without lines).
  std::int32_t lines = 0;

  /// The next byte to read: `cursor.column` on line `cursor.line`.
  Cursor cursor;

  /// HTML mode (else text mode): high bytes become references, end tags are matched.
  bool html = true;
  /// Paragraph mode: documents are wrapped into paragraphs as they load.
  bool paragraphs = false;
  /// Progress messages on standard error.
  bool verbose = false;

  explicit Context(RunState* r);
  Context(Context&& o) noexcept = default;
  Context& operator=(Context&&) = delete;
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  /// Hands the buffers of the lines to the run for the next context.
  ~Context();

  /// A context for a nested pass: the same run, names, output and flags,
  /// and no lines of its own. Its cursor starts where this one stands.
  Context child() const;

  /// Line `i` (first <= i < lines). The view stays valid until the line is
  /// changed or the lines are dropped.
  std::string_view line(std::int32_t i) const { return text_.views[static_cast<std::size_t>(i - first)]; }
  /// Changes line `i` to a copy of `s`, which may be a part of any line held.
  void set_line(std::int32_t i, std::string_view s) {
    text_.views[static_cast<std::size_t>(i - first)] = text_.store.copy(s);
  }
  /// Appends a copy of `s` as the line after the last held one (the caller
  /// checks the limit).
  void push_line(std::string_view s) { push_kept_line(text_.store.copy(s)); }
  /// Appends a line whose bytes are in this context's store (see `store`).
  void push_kept_line(std::string_view s) {
    text_.views.push_back(s);
    ++lines;
  }
  /// Where the bytes of lines built in place go: a loaded file, an expansion.
  LineStore& store() { return text_.store; }

  /// Drops every line; the cursor goes to line 0, column 0.
  void clear_lines();
  /// Drops every line; the cursor and `first` stay.
  void drop_lines();

 private:
  LineTable text_;
};

}  // namespace ryn
