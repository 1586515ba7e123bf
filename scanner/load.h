// Loading a file into a context as lines.
#pragma once

#include <sys/stat.h>

#include <string_view>

#include "base/file.h"
#include "core/context.h"

namespace ryn {

/// Loads the file named by the context's file name into its lines (line ends
/// and the carriage returns before them stripped), cursor at the start. A
/// file that cannot be opened is reported at the position of `cx`.
void text_load(Context& cx);
/// As text_load, from the stream `in` opened for it, which is closed at the
/// end; `st` is the file's status when known (as file_open gives it), and
/// with `copy` every byte read is also appended to it.
void text_load_stream(Context& cx, FilePtr& in, const struct stat* st = nullptr,
                      Str* copy = nullptr);
/// As text_load, from `bytes` that a file held.
void text_load_bytes(Context& cx, std::string_view bytes);
/// The UTF-8 byte-order mark (U+FEFF), which some editors put at the start
/// of a file.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
/// Whether the lines held begin with a UTF-8 byte-order mark.
inline bool text_has_bom(const Context& cx) {
  return cx.lines > cx.first && cx.line(cx.first).starts_with(kUtf8Bom);
}

/// Releases every line; the cursor goes to line 0, column 0.
void text_unload(Context& cx);

}  // namespace ryn
