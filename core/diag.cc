// Positioned messages.
#include "core/diag.h"

#include "base/file_map.h"
#include "core/context.h"
#include "core/run_state.h"

namespace ryn {

namespace {

// Message lines and their notes both leave through here, so a set message_record receives them in
// the order they were emitted.
void message_emit(const Context* cx, const std::string& line) {
  message_replay(line);
  if (cx != nullptr && cx->run != nullptr && cx->run->message_record != nullptr)
    cx->run->message_record->append(line);
}

// The note lines under a message at `at`: `notes`, then those of the nested
// passes. Only errors and warnings have notes.
void notes_print(const Context* cx, Cursor at, std::string_view label, const NoteList* notes) {
  // An empty label marks a progress message, which gets no notes. Passing notes_on also proves
  // that cx and cx->run are not null, which the lines below rely on.
  if (label.empty() || !notes_on(cx)) return;
  NoteList all;
  // The caller's list is const, so a copy is what note_passes extends.
  if (notes != nullptr) all = *notes;
  note_passes(cx->run->notes, cx->file_name, at, all);
  for (const Note& note : all) {
    std::string line;
    // A note that names no file is printed without a position.
    if (note.place.file)
      line = message_format("%s:%i:%i. ", {*note.place.file, note.place.at.line + 1,
                                           note.place.at.column + 1});
    line.append("Note: ");
    line.append(note.text);
    line.push_back('\n');
    message_emit(cx, line);
  }
}

}  // namespace

void message_print_at(const Context* cx, Cursor at, std::string_view label, std::string_view text,
                      const NoteList* notes) {
  std::string line;
  if (cx != nullptr && cx->file_name) {
    line = message_format("%s:%i:%i. ", {*cx->file_name, at.line + 1, at.column + 1});
  }
  line.append(label);
  line.append(text);
  line.push_back('\n');
  message_emit(cx, line);
  notes_print(cx, at, label, notes);
}

void message_print(const Context* cx, std::string_view label, std::string_view text,
                   const NoteList* notes) {
  // The default Cursor is never shown: without a context there is no position prefix.
  message_print_at(cx, cx != nullptr ? cx->cursor : Cursor{}, label, text, notes);
}

std::string_view error_text(std::string_view text) { return map_failed() ? "I/O error" : text; }

bool notes_on(const Context* cx) {
  return cx != nullptr && cx->run != nullptr && cx->run->notes.on;
}

void fatal_alloc(const Context& cx, Cursor at, std::size_t size) {
  // The text goes in as an argument, so a percent sign in it is not read as a format.
  fatal_at(cx, at, "%s", mem_fail_text(size));
}

bool is_verbose(const Context* cx) { return cx != nullptr && cx->mode.verbose; }

}  // namespace ryn
