// The run: the command-line arguments handled in order, one output per document.
#include "driver/driver.h"

#include <stdexcept>
#include <string_view>

#include "directives/confine.h"
#include "driver/diag.h"
#include "driver/output.h"
#include "driver/run_state.h"
#include "driver/text.h"
#include "expr/var.h"
#include "markup/process.h"
#include "rules/rule.h"

namespace ryn {
namespace {

constexpr const char* kVersion = "3.2";
constexpr const char* kUsage = "Usage:\t ryn [option] file1 [... [option] filen]\n";

// Runs the markup pass over the lines held by `opt` into a new file `name`;
// `announce` gives the progress message once the file is open.
template <class Announce>
void process_into(ryn_opt& opt, const Str& name, Announce announce) {
  Output out(ryn_open(&opt, name, "w"));
  opt.fout = &out;
  opt.run->output = &out;
  struct Forget {
    ryn_opt& opt;
    ~Forget() {
      opt.fout = nullptr;
      opt.run->output = nullptr;
    }
  } forget{opt};
  announce();
  ryn_process(opt);
  out.close(&opt);
}

class Driver {
 public:
  Driver(int argc, char** argv) : args_(argv + 1, argv + argc), opt_(&run_) {
    run_.start_dir = confine_start_dir();
  }

  void run() {
    for (std::size_t i = 0; i < args_.size(); ++i) {
      const std::string_view a = args_[i];
      if (a == "-v") {
        opt_.verbose = true;
        ryn_info(&opt_, "ryn %s", kVersion);
      } else if (a == "-t") {
        opt_.html = false;
      } else if (a == "-h") {
        opt_.html = true;
      } else if (a == "-p") {
        opt_.par = true;
      } else if (a == "-s") {
        run_.confined = true;
      } else if (a == "-e") {
        rule_free_all(opt_);
      } else if (a == "-r") {
        load_rules(argument(i, 1));
        i += 1;
      } else if (a == "-o") {
        const Str name(argument(i, 1));
        ryn_info(&opt_, "Setting output file name to %s", name);
        opt_.oname = name;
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
    var_close_files(opt_);
    ryn_info(&opt_, "Ok.");
  }

 private:
  // The `k`-th argument after the option at `i`; missing, the usage error.
  std::string_view argument(std::size_t i, std::size_t k) const {
    if (i + k >= args_.size()) ryn_error(&opt_, kUsage);
    return args_[i + k];
  }

  void load_rules(std::string_view file) {
    opt_.fname = Str(file);
    ryn_info(&opt_, "Loading rules from file %s", file);
    rule_load(opt_);
    opt_.fname.reset();
  }

  void process_string(std::string_view text, std::string_view file) {
    const std::optional<Str> saved = opt_.oname;
    opt_.clear_lines();
    opt_.push_line(Str(text));
    opt_.oname = Str(file);
    process_into(opt_, *opt_.oname, [&] {
      ryn_info(&opt_, "Preprocessing on file %s the string: %s", file, text);
    });
    opt_.oname = saved;
    // The string's line goes, the cursor stays where the pass left it (the
    // prefix of later messages shows it).
    opt_.text.clear();
    opt_.lines = 0;
  }

  void process_file(const Str& file) {
    const std::optional<Str> saved = opt_.oname;
    if (run_.rules.empty()) ryn_warning(&opt_, "No rule file loaded");
    opt_.fname = file;
    ryn_text_load(opt_);
    if (!opt_.oname) opt_.oname = file + ".html";
    process_into(opt_, *opt_.oname, [&] {
      ryn_info(&opt_, "Preprocessing file %s into file %s", file, *opt_.oname);
    });
    opt_.oname = saved;
    if (opt_.lines > 0) ryn_text_unload(opt_);
  }

  std::vector<std::string_view> args_;
  RunState run_;
  ryn_opt opt_;
};

}  // namespace

int ryn_main(int argc, char** argv) {
  try {
    Driver driver(argc, argv);
    driver.run();
    return 0;
  } catch (const FatalError&) {
    return 1;
  } catch (const std::length_error&) {
    // A string grew past what the standard library can hold: the same
    // failure as an allocation that the allocator refuses.
    ryn_message(nullptr, "Error! ", ryn_format("Allocation error [%i bytes]", {Str().max_size() + 1}));
    return 1;
  }
}

}  // namespace ryn
