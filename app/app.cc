// The run: the command-line arguments handled in order, one output per document.
#include "app/app.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "base/file.h"
#include "base/output.h"
#include "base/scope_exit.h"
#include "core/depends.h"
#include "core/diag.h"
#include "core/files.h"
#include "core/run_state.h"
#include "directives/confine.h"
#include "expr/var.h"
#include "markup/paragraphs.h"
#include "markup/process.h"
#include "markup/tags.h"
#include "rules/rule.h"
#include "scanner/load.h"
#include "scanner/token.h"

namespace ryn {
namespace {

constexpr const char* kVersion = RYN_VERSION;
constexpr const char* kUsage = "Usage:\t ryn [option] file1 [... [option] filen]\n";

// What --help prints after the usage line: one line per option.
constexpr std::string_view kHelp =
    "  -v               verbose: progress messages on standard error\n"
    "  -t               text mode: bytes 128-255 kept, end tags dropped unchecked\n"
    "  -h               HTML mode (default): bytes 128-255 in text become references\n"
    "  -x               XML mode: every element closed, CDATA kept, numeric references\n"
    "  -u               UTF-8 documents: well-formed UTF-8 in text is kept as it is\n"
    "  -l               Latin-1 documents (default)\n"
    "  -p               paragraph mode: text between blank lines wrapped in <p>\n"
    "  -5               HTML5 markup: void elements, raw script/style, omitted end tags\n"
    "  -n               inline text rules: no line end after an expansion's last line\n"
    "  -c               compact: lines of silent directive groups and blanks leave nothing\n"
    "  -a               directive groups in start tags and raw text, output escaped\n"
    "  -s               confined: files that documents name stay in this folder\n"
    "  -r file          load the rules of a rule file\n"
    "  -e               delete every rule loaded so far\n"
    "  -o file          output file for the source files that follow\n"
    "  -i string file   process string as a one-line document into file\n"
    "  -D name[=value]  define a variable: integer, string, or 1 without a value\n"
    "  -M file          write make dependencies to file when the run succeeds\n"
    "  -I folder        search folder for inclusions not in the working folder\n"
    "  -w               where: notes under messages point at their cause\n"
    "  --help           print this help\n"
    "  --version        print the version\n";

// The options that take arguments, with how many; the rest take none.
std::size_t option_arity(std::string_view a) {
  if (a == "-r" || a == "-o" || a == "-D" || a == "-M" || a == "-I") return 1;
  if (a == "-i") return 2;
  return 0;
}

// The text that --help or --version prints, for the first of them on the
// command line that is not the argument of an option; none without one.
std::optional<std::string> early_text(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--help") return std::string(kUsage) + std::string(kHelp);
    if (a == "--version") return std::string("ryn ") + kVersion + "\n";
    i += static_cast<int>(option_arity(a));
  }
  return std::nullopt;
}

// The value of `-D name=value` when it reads as an integer: an optional sign
// and decimal digits that fit in 32 bits.
std::optional<std::int32_t> decimal_int32(std::string_view s) {
  const bool negative = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  std::int64_t v = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
    if (v > std::int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  if (negative) v = -v;
  if (v > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

// Opens a file that the command line names, which `by` notes under -w
// ("named on the command line by -o"; empty for a name the run made up).
template <class Open>
auto open_named(Context& cx, std::string_view by, Open open) {
  NoteState& notes = cx.run->notes;
  notes.argument = by;
  ScopeExit forget([&notes] { notes.argument = {}; });
  return open();
}

// Runs the markup pass over the lines held by `cx` into a new file `name`,
// which `by` notes as open_named does; `announce` gives the progress message
// once the file is open.
template <class Announce>
void process_into(Context& cx, const Str& name, std::string_view by, Announce announce) {
  struct stat st;
  FilePtr file = open_named(cx, by, [&] { return file_open(&cx, name, "w", &st); });
  cx.run->file_cache.output_opened(st);
  Output out(std::move(file));
  // Under -u in HTML mode the page is UTF-8 whatever its pieces hold.
  if (cx.mode.html && cx.mode.utf8) out.keep_utf8(cx.xml_markup());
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
  Driver(int argc, char** argv) : args_(argv + 1, argv + argc), cx_(&run_) {}

  void run() {
    for (std::size_t i = 0; i < args_.size(); ++i) {
      const std::string_view a = args_[i];
      if (a == "-v") {
        cx_.mode.verbose = true;
        info(&cx_, "ryn %s", kVersion);
      } else if (a == "-t") {
        cx_.mode.html = false;
        markup_mode(false);
      } else if (a == "-h") {
        cx_.mode.html = true;
        markup_mode(false);
      } else if (a == "-x") {
        cx_.mode.html = true;
        markup_mode(true);
      } else if (a == "-u") {
        cx_.mode.utf8 = true;
      } else if (a == "-l") {
        cx_.mode.utf8 = false;
      } else if (a == "-p") {
        cx_.mode.paragraphs = true;
      } else if (a == "-s") {
        // The run never changes folder: the one it works in at the first -s
        // is the one it started in.
        if (!run_.confined) run_.start_folder = confine_start_folder();
        run_.confined = true;
      } else if (a == "-5") {
        html5_ = true;
        markup_mode(cx_.mode.xml);
      } else if (a == "-a") {
        cx_.mode.attributes = true;
      } else if (a == "-n") {
        cx_.mode.inline_rules = true;
      } else if (a == "-c") {
        cx_.mode.compact = true;
      } else if (a == "-w") {
        run_.notes.on = true;
      } else if (a == "-e") {
        rule_free_all(cx_);
        rule_files_.clear();
      } else if (a == "-r") {
        load_rules(argument(i, 1));
        i += 1;
      } else if (a == "-D") {
        define_variable(argument(i, 1));
        i += 1;
      } else if (a == "-M") {
        run_.deps.file = Str(argument(i, 1));
        i += 1;
      } else if (a == "-I") {
        run_.include_path.push_back(Str(argument(i, 1)));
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
    open_named(cx_, "named on the command line by -M", [&] { dep_write(cx_); });
    if (html5_) warn_unclosed_tags();
    info(&cx_, "Ok.");
  }

 private:
  // The `k`-th argument after the option at `i`; missing, the usage error.
  std::string_view argument(std::size_t i, std::size_t k) const {
    if (i + k >= args_.size()) fatal(&cx_, kUsage);
    return args_[i + k];
  }

  // The tags left open, reported behind the last text processed.
  void warn_unclosed_tags() {
    Context at = cx_.child();
    at.file_name = last_text_name_;
    at.cursor = Cursor{last_text_end_, 0};
    tag_warn_unclosed(at);
  }

  // XML markup on or off; -5 acts only while it is off.
  void markup_mode(bool xml) {
    cx_.mode.xml = xml;
    cx_.mode.html5 = html5_ && !xml;
  }

  // An XML document is one tree: the elements it leaves open are reported
  // behind its end and closed, so the next document starts with none.
  void document_ended() {
    if (!cx_.xml_markup()) return;
    warn_unclosed_tags();
    run_.tag_stack.resize(0);
  }

  void load_rules(std::string_view file) {
    cx_.file_name = Str(file);
    info(&cx_, "Loading rules from file %s", file);
    open_named(cx_, "named on the command line by -r", [&] { rule_load(cx_); });
    cx_.file_name.reset();
    rule_files_.push_back(Str(file));
  }

  // -D name=value, or -D name for the integer 1: a run variable defined as a
  // let statement defines it, so that a later -D of the name replaces it.
  void define_variable(std::string_view arg) {
    const std::size_t eq = arg.find('=');
    const std::string_view name = arg.substr(0, eq);
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) {
          return token_is_name_char(static_cast<unsigned char>(c));
        }))
      fatal(&cx_, "Invalid variable name: '%s'", name);
    Variable var;
    var.name = Str(name);
    var.type = VarType::Integer;
    var.i = 1;
    if (eq != std::string_view::npos) {
      const std::string_view value = arg.substr(eq + 1);
      if (const std::optional<std::int32_t> n = decimal_int32(value)) {
        var.i = *n;
      } else {
        var.type = VarType::String;
        var.i = 0;
        var.s = Str(value);
      }
    }
    var_let(cx_, std::move(var));
  }

  void process_string(std::string_view text, std::string_view file) {
    const SharedStr saved = cx_.output_name;
    cx_.clear_lines();
    cx_.push_line(text);
    cx_.output_name = Str(file);
    dep_begin(cx_, *cx_.output_name, nullptr, rule_files_);
    last_text_name_ = cx_.file_name;
    last_text_end_ = cx_.lines;
    process_into(cx_, *cx_.output_name, "named on the command line by -i", [&] {
      info(&cx_, "Preprocessing on file %s the string: %s", file, text);
    });
    dep_end(cx_);
    document_ended();
    cx_.output_name = saved;
    // The string's line goes, the cursor stays where the pass left it (the
    // prefix of later messages shows it).
    cx_.drop_lines();
  }

  void process_file(const Str& file) {
    const SharedStr saved = cx_.output_name;
    if (run_.rules.empty()) warn(&cx_, "No rule file loaded");
    cx_.file_name = file;
    open_named(cx_, "named on the command line as a source file", [&] { document_load(cx_); });
    last_text_name_ = cx_.file_name;
    last_text_end_ = cx_.lines;
    const std::string_view by = cx_.output_name ? "named on the command line by -o" : "";
    if (!cx_.output_name) cx_.output_name = file + ".html";
    dep_begin(cx_, *cx_.output_name, &file, rule_files_);
    process_into(cx_, *cx_.output_name, by, [&] {
      info(&cx_, "Preprocessing file %s into file %s", file, *cx_.output_name);
    });
    dep_end(cx_);
    document_ended();
    cx_.output_name = saved;
    if (cx_.lines > 0) text_unload(cx_);
  }

  std::vector<std::string_view> args_;
  // -5 given: HTML5 markup wherever XML markup is off.
  bool html5_ = false;
  // The rule files loaded since the last -e, in loading order.
  Vec<Str> rule_files_;
  RunState run_;
  Context cx_;
  // The name and line count of the last text processed.
  SharedStr last_text_name_;
  std::int32_t last_text_end_ = 0;
};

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
    Driver driver(argc, argv);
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
