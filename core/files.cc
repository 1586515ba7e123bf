// Files with the run's error reporting.
#include "core/files.h"

#include "base/file_map.h"
#include "base/output.h"
#include "core/diag.h"
#include "core/run_state.h"

namespace ryn {

FilePtr file_open(const Context* cx, const Str& name, const char* mode, struct stat* st) {
  FilePtr f = file_try_open(name, mode, st);
  if (!f) file_cant_open(cx, name);
  return f;
}

void file_cant_open(const Context* cx, const Str& name) {
  fatal_noted(
      cx,
      [cx](NoteList& notes) {
        const std::string_view by = cx->run->notes.argument;
        if (by.empty()) return;
        // The message's own place: the command line has none.
        notes.push_back(Note{NotePlace{cx->file_name, cx->cursor}, std::string(by)});
      },
      "Can't open file '%s'", name);
}

void file_close(const Context* cx, FilePtr& file) {
  RYN_ASSERT(cx != nullptr ? cx->run : nullptr, file != NULL, "ryn");
  if (std::fclose(file.release()) != 0) fatal(cx, "I/O error");
}

void output_flush(const Context& cx) {
  if (cx.out != nullptr && !cx.out->flush()) fatal(&cx, "I/O error");
  // While a group inside a tag runs, the context writes to a collecting
  // output in front of the document's: the document's file is flushed too.
  Output* document = cx.run != nullptr ? cx.run->output : nullptr;
  if (document != nullptr && document != cx.out && !document->flush()) fatal(&cx, "I/O error");
}

void output_close(const Context& cx) {
  // An output made from a mapped input that lost bytes is not complete.
  if (map_failed() || !cx.out->close()) fatal(&cx, "I/O error");
}

}  // namespace ryn
