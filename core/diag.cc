// Positioned messages.
#include "core/diag.h"

#include "base/file_map.h"
#include "core/context.h"
#include "core/run_state.h"

namespace ryn {

void message_print(const Context* cx, std::string_view label, std::string_view text) {
  // Once a mapped input lost bytes, an error found in the zeros that stand
  // for them is that loss.
  if (label == "Error! " && map_failed()) text = "I/O error";
  std::string line;
  if (cx != nullptr && cx->file_name) {
    line = message_format("%s:%i:%i. ", {*cx->file_name, cx->cursor.line + 1, cx->cursor.column + 1});
  }
  line.append(label);
  line.append(text);
  line.push_back('\n');
  message_replay(line);
  if (cx != nullptr && cx->run != nullptr && cx->run->message_record != nullptr)
    cx->run->message_record->append(line);
}

void fatal_alloc(const Context* cx, std::size_t size) { fatal(cx, "%s", mem_fail_text(size)); }

bool is_verbose(const Context* cx) { return cx != nullptr && cx->verbose; }

}  // namespace ryn
