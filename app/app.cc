// The command line: --help and --version first, then the run of the rest.
#include "app/app.h"

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver.h"
#include "core/run_state.h"
#include "app/options.h"
#include "base/file.h"
#include "base/memory.h"
#include "base/message.h"
#include "core/diag.h"

namespace ryn {
namespace {

// The text that --help or --version prints, for the first of them on the
// command line that is not the argument of an option; none without one.
std::optional<std::string> early_text(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--help") return std::string(kUsage) + option_help();
    if (a == "--version") return std::string("ryn ") + RYN_VERSION + "\n";
    i += static_cast<int>(option_arity(a));
  }
  return std::nullopt;
}

}  // namespace

int app_main(int argc, char** argv) {
  // --help and --version come before everything else: nothing is read,
  // written or reported but a write that fails (a full device, a closed
  // standard output).
  if (const std::optional<std::string> text = early_text(argc, argv)) {
    const bool written = std::fwrite(text->data(), 1, text->size(), stdout) == text->size();
    if (std::fflush(stdout) == 0 && written) return 0;
    message_print_at(nullptr, Cursor{}, MessageKind::Error, "I/O error");
    return 1;
  }
  // A run that cannot make them safe opens nothing: it could not even say why.
  if (!file_fill_standard_streams()) return 1;
  try {
    file_note_standard_streams();
    file_creation_mask();
    RunState run;
    Driver driver(run, std::vector<std::string_view>(argv + 1, argv + argc));
    driver.run();
    return 0;
  } catch (const FatalError&) {
    return 1;
  } catch (const std::length_error&) {
    // A string grew past what the standard library can hold: the same
    // failure as an allocation that the allocator refuses.
    message_print_at(nullptr, Cursor{}, MessageKind::Error, mem_fail_text(Str().max_size() + 1));
    return 1;
  }
}

}  // namespace ryn
