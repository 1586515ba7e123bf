// The run: the command-line arguments handled in order, one output per document.
#include "app/app.h"

#include <stdexcept>
#include <string_view>

#include "base/output.h"
#include "base/scope_exit.h"
#include "core/diag.h"
#include "core/files.h"
#include "core/run_state.h"
#include "directives/dire.h"
#include "expr/var.h"
#include "markup/paragraphs.h"
#include "markup/process.h"
#include "rules/rule.h"
#include "scanner/load.h"

namespace ryn {
namespace {

constexpr const char* kVersion = "3.2";
constexpr const char* kUsage = "Usage:\t ryn [option] file1 [... [option] filen]\n";

// Runs the markup pass over the lines held by `cx` into a new file `name`;
// `announce` gives the progress message once the file is open.
template <class Announce>
void process_into(Context& cx, const Str& name, Announce announce) {
  Output out(file_open(&cx, name, "w"));
  cx.out = &out;
  cx.run->output = &out;
  ScopeExit forget([&cx] {
    cx.out = nullptr;
    cx.run->output = nullptr;
  });
  announce();
  markup_process(cx);
  output_close(cx);
}

class Driver {
 public:
  Driver(int argc, char** argv) : args_(argv + 1, argv + argc), cx_(&run_) { app_connect(run_); }

  void run() {
    for (std::size_t i = 0; i < args_.size(); ++i) {
      const std::string_view a = args_[i];
      if (a == "-v") {
        cx_.verbose = true;
        info(&cx_, "ryn %s", kVersion);
      } else if (a == "-t") {
        cx_.html = false;
      } else if (a == "-h") {
        cx_.html = true;
      } else if (a == "-p") {
        cx_.paragraphs = true;
      } else if (a == "-e") {
        rule_free_all(cx_);
      } else if (a == "-r") {
        load_rules(argument(i, 1));
        i += 1;
      } else if (a == "-o") {
        const Str name(argument(i, 1));
        info(&cx_, "Setting output file name to %s", name);
        cx_.output_name = name;
        i += 1;
      } else if (a == "-i") {
        process_string(argument(i, 1), argument(i, 2));
        i += 2;
      } else {
        process_file(Str(a));
      }
    }
    // Files that the documents opened and never closed; after a fatal error
    // they are closed with the run state instead, and the first message stands.
    var_close_files(cx_);
    info(&cx_, "Ok.");
  }

 private:
  // The `k`-th argument after the option at `i`; missing, the usage error.
  std::string_view argument(std::size_t i, std::size_t k) const {
    if (i + k >= args_.size()) fatal(&cx_, kUsage);
    return args_[i + k];
  }

  void load_rules(std::string_view file) {
    cx_.file_name = Str(file);
    info(&cx_, "Loading rules from file %s", file);
    rule_load(cx_);
    cx_.file_name.reset();
  }

  void process_string(std::string_view text, std::string_view file) {
    const SharedStr saved = cx_.output_name;
    cx_.clear_lines();
    cx_.push_line(text);
    cx_.output_name = Str(file);
    process_into(cx_, *cx_.output_name, [&] {
      info(&cx_, "Preprocessing on file %s the string: %s", file, text);
    });
    cx_.output_name = saved;
    // The string's line goes, the cursor stays where the pass left it (the
    // prefix of later messages shows it).
    cx_.drop_lines();
  }

  void process_file(const Str& file) {
    const SharedStr saved = cx_.output_name;
    if (run_.rules.empty()) warn(&cx_, "No rule file loaded");
    cx_.file_name = file;
    document_load(cx_);
    if (!cx_.output_name) cx_.output_name = file + ".html";
    process_into(cx_, *cx_.output_name, [&] {
      info(&cx_, "Preprocessing file %s into file %s", file, *cx_.output_name);
    });
    cx_.output_name = saved;
    if (cx_.lines > 0) text_unload(cx_);
  }

  std::vector<std::string_view> args_;
  RunState run_;
  Context cx_;
};

}  // namespace

void app_connect(RunState& run) {
  run.hooks.rule_call = rule_apply;
  run.hooks.directive_group = dire_exec;
}

int app_main(int argc, char** argv) {
  try {
    Driver driver(argc, argv);
    driver.run();
    return 0;
  } catch (const FatalError&) {
    return 1;
  } catch (const std::length_error&) {
    // A string grew past what the standard library can hold: the same
    // failure as an allocation that the allocator refuses.
    message_print(nullptr, "Error! ", mem_fail_text(Str().max_size() + 1));
    return 1;
  }
}

}  // namespace ryn
