// Notes under messages (-w): where a message comes from in the files the
// author wrote. The run keeps what they need only while -w is on; nothing of
// it is looked at otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "base/memory.h"
#include "base/shared_str.h"
#include "core/cursor.h"

namespace ryn {

struct Rule;

/// A place a note points at: a file and a position in it. Without a file it
/// is no place (nothing is known of it).
struct NotePlace {
  SharedStr file;
  Cursor at;
};

/// One note line: "PATH:LINE:COLUMN. Note: TEXT".
struct Note {
  NotePlace place;
  std::string text;
};

/// The notes a message site adds under its message, before those of the
/// nested passes the message stands in.
using NoteList = Vec<Note>;

/// One nested pass now running: a rule's expansion or a processed inclusion.
struct NoteFrame {
  /// The rule expanded; null for an inclusion.
  const Rule* rule = nullptr;
  /// A rule whose expansion is being put together: a message then stands at
  /// no place of the expansion, and its site gives the place in the rule.
  bool building = false;
  /// Where the call's '<' or the inclusion's keyword stands, in the numbering
  /// of the text around the pass, and the name that text shows.
  SharedStr caller_file;
  Cursor call_at;
  /// An inclusion: the file included.
  SharedStr file;
  /// A rule: the number of the expansion's first line, and the size of each
  /// actual parameter, in the order of the formal ones.
  std::int32_t first = 0;
  Vec<std::uint32_t> value_sizes;
};

/// A note that every message gets while a reading of the innermost text is
/// under way (the actual parameters of a call, the rest of a directive
/// group): `depth` is the number of nested passes it was given in, so a
/// message from a pass that the reading runs does not get it. The reading
/// that gives one takes it back when it ends, innermost first; a fatal error
/// ends the run with it given, and no failed attempt leaves such a reading.
struct ReadingNote {
  std::size_t depth = 0;
  Note note;
};

/// A fault of a value (an index out of range, a division by zero) that ended
/// an attempt without a message: the note that gives it, and where it stood
/// in the numbering of the text it was read in (`line`: the bytes of that
/// line; null for none).
struct HiddenFault {
  Note note;
  const char* line = nullptr;
  Cursor at;
};

/// A file variable opened for reading while -w is on: the path it was
/// opened by, and how many whole lines have been read from it.
struct DataFile {
  SharedStr path;
  std::int32_t lines = 0;
};

/// What the notes need from the run, kept while -w is on.
struct NoteState {
  /// -w: notes are printed under messages from here on.
  bool on = false;
  /// The nested passes now running, outermost first.
  Vec<NoteFrame> frames;
  /// The '<' of the construct the markup pass is reading in the innermost
  /// text.
  Cursor lt;
  /// The keyword of the directive statement being run.
  Cursor statement_at;
  /// While a file that the command line names is opened: the note that says
  /// so ("named on the command line by -o"); empty otherwise.
  std::string_view argument;
  /// Where each open tag was opened, by its depth on the open-tag stack
  /// (no place for a tag opened before -w).
  Vec<NotePlace> tag_places;
  /// The notes of the readings now under way, innermost last.
  Vec<ReadingNote> reading;
  /// The file variables open for reading, by name.
  std::map<std::string, DataFile, std::less<>> data_files;
  /// The variables whose value a statement took from a line read from a
  /// file, by name: the place of that line.
  std::map<std::string, NotePlace, std::less<>> data_origins;
  /// The line read last from a file variable, and whether the statement
  /// being run read it.
  NotePlace data_read;
  bool data_read_now = false;
  /// The fault of a value that the last attempt to fail in the statement
  /// being run hid.
  HiddenFault hidden;
  /// The places (file, line, column) of the warnings given once at a place,
  /// whichever pass reads it again.
  std::set<std::tuple<std::string, std::int32_t, std::int32_t>> warned_once;
  /// While messages are captured (a document of -j): each warning given once
  /// at a place, with where its lines are in the capture, so that the run
  /// leaves out those that a document before it gave already.
  struct OnceGiven {
    std::tuple<std::string, std::int32_t, std::int32_t> place;
    std::size_t from = 0;
    std::size_t to = 0;
  };
  Vec<OnceGiven> once_given;
};


/// Keeps `frame` on the run's frames while the pass it stands for runs; the
/// places of the construct and the statement being read around it are
/// theirs again afterwards.
class NoteFrameScope {
 public:
  NoteFrameScope(NoteState& notes, NoteFrame frame)
      : notes_(notes), lt_(notes.lt), statement_at_(notes.statement_at) {
    notes_.frames.push_back(std::move(frame));
  }
  ~NoteFrameScope() {
    notes_.frames.pop_back();
    notes_.lt = lt_;
    notes_.statement_at = statement_at_;
  }
  NoteFrameScope(const NoteFrameScope&) = delete;
  NoteFrameScope& operator=(const NoteFrameScope&) = delete;

 private:
  NoteState& notes_;
  Cursor lt_;
  Cursor statement_at_;
};

/// The place in the files the author wrote of position `at` in the text that
/// shows the name `file` at the innermost running pass: in a rule's
/// expansion, the rule file's bytes it comes from; elsewhere `at` itself.
NotePlace note_place(const NoteState& notes, const SharedStr& file, Cursor at);

/// The note "the KIND began here" at `at`, a position as note_place takes it.
Note note_began(const NoteState& notes, const SharedStr& file, Cursor at, std::string_view kind);

/// The notes that the run adds under a message at `at`: those of the readings
/// under way in the innermost pass, then those of the nested passes that it
/// stands in, from the innermost outwards: "in rule 'NAME'" and "called
/// here", "included here".
void note_passes(const NoteState& notes, const SharedStr& file, Cursor at, NoteList& out);

/// Under -w, the file variable `var` was opened for reading by `path`.
void note_file_opened(NoteState& notes, std::string_view var, const Str& path);
/// Under -w, a line was read from the file variable `var`: `any` when it
/// gave a byte, `whole` when it ended with its line end.
void note_line_read(NoteState& notes, std::string_view var, bool any, bool whole);
/// Under -w, the variable `var` takes a value read from the line at
/// `origin`, or (null) one that no line gave.
void note_data_set(NoteState& notes, std::string_view var, const NotePlace* origin);
/// The note on the variable `var`, whose value was read from the line at
/// `origin`: "'VAR' was read here", placed there.
Note note_data_read(std::string_view var, const NotePlace& origin);

/// The place in its rule file that byte `offset` of the body of `rule` has
/// (one past the body: its closing character).
NotePlace note_body_place(const Rule& rule, std::size_t offset);

/// The number of single-byte insertions, deletions and substitutions that
/// turn `a` into `b`, counted up to `limit` + 1.
std::size_t note_edit_distance(std::string_view a, std::string_view b, std::size_t limit);

/// Of the names `each` passes to its callback in order, the one nearest to
/// `name` within two edits (the first of the nearest), other than `name`
/// itself; empty for none.
template <class Each>
std::string note_nearest(std::string_view name, Each each) {
  std::string best;
  std::size_t best_distance = 3;
  each([&](std::string_view other) {
    if (other == name) return;
    const std::size_t d = note_edit_distance(name, other, 2);
    if (d < best_distance) {
      best_distance = d;
      best.assign(other);
    }
  });
  return best;
}

}  // namespace ryn
