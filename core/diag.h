// Positioned messages: each line on standard error is prefixed with the file,
// line and column of the context it is about. Every message, whatever its
// kind, goes through message_print_at: its text is formatted once, its notes
// are attached there, and its lines are written with one call.
#pragma once

#include <string_view>

#include "base/message.h"
#include "core/cursor.h"
#include "core/notes.h"

namespace ryn {

struct Context;

/// What a message is, and so its label: "Error! ", "Warning. ", or none for
/// a progress message. Only errors and warnings get notes.
enum class MessageKind { Error, Warning, Progress };

/// Prints one message positioned at `at` in the text of `cx`: the position
/// prefix when `cx` has a file name, the label of `kind`, then `text` (for an
/// error, error_text of it). Under -w an error or a warning is followed by
/// its notes: `notes` when given, then those of the nested passes that `cx`
/// stands in. The lines are put together once and written with one call;
/// while the run state's `message_record` is set, they are also appended to
/// it.
void message_print_at(const Context* cx, Cursor at, MessageKind kind, std::string_view text,
                      NoteList* notes = nullptr);

/// The place a message about `cx` stands at unless told otherwise: its cursor.
Cursor message_here(const Context* cx);

/// The text an error message shows: `text`, or "I/O error" once a mapped
/// input lost bytes, as an error found in the zeros that stand for them is
/// that loss.
std::string_view error_text(std::string_view text);

/// Whether messages about `cx` get notes (-w is on).
bool notes_on(const Context* cx);

/// A message whose notes `add_notes(NoteList&)` adds; it is called only under
/// -w, so that without it nothing of them is worked out.
template <class AddNotes, class... Args>
void message_noted_at(const Context* cx, Cursor at, MessageKind kind, AddNotes add_notes,
                      std::string_view fmt, const Args&... args) {
  NoteList notes;
  if (notes_on(cx)) add_notes(notes);
  message_print_at(cx, at, kind, message_format(fmt, {FmtArg(args)...}), &notes);
}

/// A fatal error whose notes `add_notes(NoteList&)` adds, as message_noted_at.
template <class AddNotes, class... Args>
[[noreturn]] void fatal_noted(const Context* cx, AddNotes add_notes, std::string_view fmt,
                              const Args&... args) {
  message_noted_at(cx, message_here(cx), MessageKind::Error, add_notes, fmt, args...);
  throw FatalError{};
}

/// As fatal_noted, positioned at `at` in the text of `cx`.
template <class AddNotes, class... Args>
[[noreturn]] void fatal_noted_at(const Context& cx, Cursor at, AddNotes add_notes,
                                 std::string_view fmt, const Args&... args) {
  message_noted_at(&cx, at, MessageKind::Error, add_notes, fmt, args...);
  throw FatalError{};
}

/// A warning whose notes `add_notes(NoteList&)` adds, as fatal_noted.
template <class AddNotes, class... Args>
void warn_noted(const Context* cx, AddNotes add_notes, std::string_view fmt, const Args&... args) {
  message_noted_at(cx, message_here(cx), MessageKind::Warning, add_notes, fmt, args...);
}

/// Fatal error: prints "Error! " and the message, then ends the run (status 1).
template <class... Args>
[[noreturn]] void fatal(const Context* cx, std::string_view fmt, const Args&... args) {
  message_print_at(cx, message_here(cx), MessageKind::Error,
                   message_format(fmt, {FmtArg(args)...}));
  throw FatalError{};
}

/// As fatal, positioned at `at` in the text of `cx`: a place the reading
/// left behind (where a section opened, the line past the last one).
template <class... Args>
[[noreturn]] void fatal_at(const Context& cx, Cursor at, std::string_view fmt,
                           const Args&... args) {
  message_print_at(&cx, at, MessageKind::Error, message_format(fmt, {FmtArg(args)...}));
  throw FatalError{};
}

template <class... Args>
void fatal_if(const Context* cx, bool cond, std::string_view fmt, const Args&... args) {
  if (cond) fatal(cx, fmt, args...);
}

/// Warning: prints "Warning. " and the message; processing goes on.
template <class... Args>
void warn(const Context* cx, std::string_view fmt, const Args&... args) {
  message_print_at(cx, message_here(cx), MessageKind::Warning,
                   message_format(fmt, {FmtArg(args)...}));
}

/// As warn, positioned at `at` in the text of `cx`.
template <class... Args>
void warn_at(const Context& cx, Cursor at, std::string_view fmt, const Args&... args) {
  message_print_at(&cx, at, MessageKind::Warning, message_format(fmt, {FmtArg(args)...}));
}

/// The fatal "Allocation error [%i bytes]" about `size` bytes, positioned at
/// `at` in the text of `cx`.
[[noreturn]] void fatal_alloc(const Context& cx, Cursor at, std::size_t size);

/// Whether progress messages are printed for `cx` (given, and verbose on).
bool is_verbose(const Context* cx);

/// Progress message, printed only when `cx` is given and verbose is on.
template <class... Args>
void info(const Context* cx, std::string_view fmt, const Args&... args) {
  if (is_verbose(cx))
    message_print_at(cx, message_here(cx), MessageKind::Progress,
                     message_format(fmt, {FmtArg(args)...}));
}

}  // namespace ryn
