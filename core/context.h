// The processing context: the text being read with its cursor, where the
// output goes, the file names and the modes.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/memory.h"
#include "core/cursor.h"
#include "core/pass_place.h"
#include "core/value_place.h"
#include "core/section.h"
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

/// The modes that the command line switches for what follows it. A child
/// context takes its parent's as they stand, in one assignment.
struct Modes {
  /// HTML mode (else text mode): high bytes become references, end tags are matched.
  bool html = true;
  /// UTF-8 documents: in HTML mode a well-formed UTF-8 sequence in plain text
  /// is copied as it stands instead of becoming references.
  bool utf8 = false;
  /// Paragraph mode: documents are wrapped into paragraphs as they load.
  bool paragraphs = false;
  /// Progress messages on standard error.
  bool verbose = false;
  /// HTML5 markup (-5): today's void elements, raw-text script and style,
  /// self-closing and custom tags, omitted end tags, names in any case. It
  /// acts in HTML mode only, and is off while XML markup is on (the command
  /// line keeps what -5 asked for); see html5_markup().
  bool html5 = false;
  /// XML markup (-x), set together with `html`: tags are matched as in HTML
  /// mode, with no void elements, no omitted end tags and no pre element;
  /// names compare exactly; CDATA sections are copied whole; bytes 128-255
  /// become numeric references.
  bool xml = false;
  /// Inline text rules (-n): an expansion writes no line end after its last line.
  bool inline_rules = false;
  /// Compact lines (-c): a line whose directive groups print nothing and
  /// that holds nothing else but blanks writes nothing, line end included.
  bool compact = false;
  /// Directive groups inside start tags and raw text (-a), what they print
  /// escaped for the place it lands in.
  bool attributes = false;
  /// Trusted Markdown (-m): what the Markdown statements convert keeps its
  /// raw HTML and every link's address under -s too.
  bool markdown_raw = false;
  /// What statements print in text escaped as `esc` escapes it (-E), in
  /// HTML and XML mode.
  bool escape_text = false;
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
  /// The sections open in this text (a child starts with none).
  SectionList sections;
  /// Where the pass stands in this text (a child starts in plain text).
  Place place;
  /// While `raw` prints: what is written goes out unescaped at any place,
  /// and in an actual parameter of a rule call is markup, not data.
  bool print_raw = false;
  /// Under -a, what a value printed there needs beyond the place.
  ValueContext value_context;

  /// The modes in force.
  Modes mode;
  /// Under -c, of the line being written: whether a directive group began
  /// on it, whether it holds anything but groups and blanks (text, a tag,
  /// an end tag, a comment, a rule call), and the output position where it
  /// began. A property of this text, so child() does not copy them.
  bool line_groups = false;
  bool line_holds_more = false;
  std::uint64_t line_start = 0;
  /// Whether the end of the last line is written as a line end. Cleared for
  /// the expansion of a text rule under -n; a property of this text alone,
  /// so child() does not copy it.
  bool final_line_end = true;

  explicit Context(RunState* r);
  Context(Context&& o) noexcept = default;
  Context& operator=(Context&&) = delete;
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  /// Hands the buffers of the lines to the run for the next context.
  ~Context();

  /// Whether tags are read by the HTML5 rules: -5 given, in HTML mode.
  bool html5_markup() const { return mode.html5 && mode.html; }
  /// Whether tags are read by the XML rules: -x given (which sets `html`
  /// too, so one flag tells).
  bool xml_markup() const { return mode.xml; }
  /// HTML5 or XML markup: tag names run on over '-' and ':', a start tag
  /// ending in "/>" opens nothing, and a backslash shields no quote.
  bool modern_markup() const { return mode.html && (mode.html5 || mode.xml); }

  /// A context for a nested pass: the same run, names, output and modes,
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
