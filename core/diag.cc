// Positioned messages: a message and its notes put together and written.
#include "core/diag.h"

#include "base/file_map.h"
#include "core/context.h"
#include "core/run_state.h"

namespace ryn {

namespace {

// Appends the position prefix "PATH:LINE:COLUMN. " that a message line and a
// note line share.
void append_place(std::string& out, const SharedStr& file, Cursor at) {
  message_append(out, "%s:%i:%i. ", {*file, at.line + 1, at.column + 1});
}

std::string_view kind_label(MessageKind kind) {
  switch (kind) {
    case MessageKind::Error:
      return "Error! ";
    case MessageKind::Warning:
      return "Warning. ";
    case MessageKind::Progress:
      break;
  }
  return "";
}

}  // namespace

void message_print_at(const Context* cx, Cursor at, MessageKind kind, std::string_view text,
                      NoteList* notes) {
  std::string lines;
  if (cx != nullptr && cx->file_name) append_place(lines, cx->file_name, at);
  lines.append(kind_label(kind));
  lines.append(kind == MessageKind::Error ? error_text(text) : text);
  lines.push_back('\n');
  // notes_on holds only when both cx and its run are non-null, which the use of cx->run below
  // relies on.
  if (kind != MessageKind::Progress && notes_on(cx)) {
    NoteList passes;
    // A list given by the caller is extended in place, so it must belong to this one message.
    NoteList& all = notes != nullptr ? *notes : passes;
    note_passes(cx->run->notes, cx->file_name, at, all);
    for (const Note& note : all) {
      if (note.place.file) append_place(lines, note.place.file, note.place.at);
      lines.append("Note: ");
      lines.append(note.text);
      lines.push_back('\n');
    }
  }
  message_replay(lines);
  // Tested apart from the notes, since progress messages and runs without -w are recorded too.
  if (cx != nullptr && cx->run != nullptr && cx->run->message_record != nullptr)
    cx->run->message_record->append(lines);
}

// The zero cursor for a null context is never shown, as message_print_at writes a place only for a
// context with a file name.
Cursor message_here(const Context* cx) { return cx != nullptr ? cx->cursor : Cursor{}; }

std::string_view error_text(std::string_view text) { return map_failed() ? "I/O error" : text; }

bool notes_on(const Context* cx) {
  return cx != nullptr && cx->run != nullptr && cx->run->notes.on;
}

void fatal_alloc(const Context& cx, Cursor at, std::size_t size) {
  // Control never comes back here, because fatal_at throws FatalError once the message is printed.
  fatal_at(cx, at, "%s", mem_fail_text(size));
}

bool is_verbose(const Context* cx) { return cx != nullptr && cx->mode.verbose; }

}  // namespace ryn
