// Files with the run's error reporting: opening and closing a stream, and
// making the output visible before anything else touches the file system.
#pragma once

#include "base/file.h"
#include "core/context.h"

namespace ryn {

/// Opens `name` with `mode` ("r", "w" or "a"); a file that cannot be opened,
/// or a directory named for reading, is the fatal "Can't open file '%s'".
/// `st` as for file_try_open.
FilePtr file_open(const Context* cx, const Str& name, const char* mode,
                  struct stat* st = nullptr);
/// The fatal "Can't open file '%s'"; under -w, while the command line names
/// the file being opened (see NoteState::argument), noted as named there.
[[noreturn]] void file_cant_open(const Context* cx, const Str& name);
/// Closes `file`; a failure is the fatal "I/O error".
void file_close(const Context* cx, FilePtr& file);

/// Makes everything written to the output so far visible to other streams;
/// called before anything opens, reads, writes or closes a file. A failed
/// write is the fatal "I/O error".
void output_flush(const Context& cx);
/// Closes the output of `cx`; a failure is the fatal "I/O error".
void output_close(const Context& cx);

}  // namespace ryn
