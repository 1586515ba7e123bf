// The run of one command line: each argument handled in its turn, by its row
// of the option table or as a source file.
#include "app/driver.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "app/arg_file.h"
#include "app/options.h"
#include "base/file.h"
#include "base/output.h"
#include "base/scope_exit.h"
#include "core/depends.h"
#include "core/diag.h"
#include "core/files.h"
#include "expr/var.h"
#include "markup/paragraphs.h"
#include "markup/process.h"
#include "markup/tags.h"
#include "rules/rule.h"
#include "scanner/load.h"
#include "scanner/token.h"

namespace ryn {
namespace {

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

}  // namespace

Driver::Driver(int argc, char** argv)
    : cx(&run_state), args_(argv + 1, argv + argc), depths_(args_.size(), 0) {}

void Driver::expand_arg_file(std::size_t i) {
  const Str name(args_[i].substr(1));
  const int depth = depths_[i] + 1;
  if (depth > kMaxArgFileDepth)
    fatal(&cx, "Argument file '%s' nested too deeply: maximum is %i", name, kMaxArgFileDepth);
  const Vec<Str>& held = file_args_.emplace_back(
      open_named(cx, "named on the command line as an argument file", [&] { return arg_file_read(cx, name); }));
  arg_files.push_back(name);
  args_.erase(args_.begin() + static_cast<std::ptrdiff_t>(i));
  depths_.erase(depths_.begin() + static_cast<std::ptrdiff_t>(i));
  args_.insert(args_.begin() + static_cast<std::ptrdiff_t>(i), held.begin(), held.end());
  depths_.insert(depths_.begin() + static_cast<std::ptrdiff_t>(i), held.size(), depth);
}

void Driver::run() {
  for (std::size_t i = 0; i < args_.size(); ++i) {
    // An argument file's arguments stand in its place, to be handled next;
    // the arguments of options are taken as they stand.
    while (i < args_.size() && args_[i].starts_with('@')) expand_arg_file(i);
    if (i == args_.size()) break;
    const Option* option = option_find(args_[i]);
    if (option != nullptr && option->act == nullptr) {
      // --help and --version act before the run, on the command line alone:
      // in an argument file they come too late.
      fatal(&cx, kUsage);
    }
    if (option == nullptr) {
      process_file(Str(args_[i]));
      continue;
    }
    const std::size_t n = option_arity(args_[i]);
    if (i + n >= args_.size()) fatal(&cx, kUsage);
    option->act(*this, OptionArgs(args_).subspan(i + 1, n));
    i += n;
  }
  // Files that the documents opened and never closed; after a fatal error
  // they are closed with the run state instead, and the first message stands.
  var_close_files(cx);
  open_named(cx, "named on the command line by -M", [&] { dep_write(cx); });
  // What is open now was opened outside XML markup (an XML document closes
  // what it leaves open), and is reported by those rules whatever options
  // came after the last document.
  if (html5) warn_unclosed_tags(SIZE_MAX);
  info(&cx, "Ok.");
}

// Under -d, the dependency file of the output just written.
void Driver::output_ended() {
  const Depends& d = run_state.deps;
  if (d.per_output && d.ended != nullptr) dep_write_output(cx, *d.ended);
}

// The tags left open, reported behind the last text processed.
void Driver::warn_unclosed_tags(std::size_t strict_from) {
  Context at = cx.child();
  at.file_name = last_text_name_;
  at.cursor = Cursor{last_text_end_, 0};
  tag_warn_unclosed(at, strict_from);
}

// XML markup on or off; -5 acts only while it is off.
void Driver::markup_mode(bool xml) {
  cx.mode.xml = xml;
  cx.mode.html5 = html5 && !xml;
}

// The tags that an XML document opens are XML's: those it finds open came
// from documents of other markup, and are reported by its rules.
void Driver::document_begun() {
  if (cx.xml_markup()) run_state.tag_stack.xml_from = run_state.tag_stack.size();
}

// An XML document is one tree: the elements it leaves open are reported
// behind its end and closed, so the next document starts with none.
void Driver::document_ended() {
  if (!cx.xml_markup()) return;
  // What it found open is reported by the rules of the markup that opened it.
  warn_unclosed_tags(run_state.tag_stack.xml_from);
  run_state.tag_stack.resize(0);
  run_state.tag_stack.xml_from = 0;
}

void Driver::load_rules(std::string_view file) {
  cx.file_name = Str(file);
  info(&cx, "Loading rules from file %s", file);
  open_named(cx, "named on the command line by -r", [&] { rule_load(cx); });
  cx.file_name.reset();
  rule_files.push_back(Str(file));
}

// -D name=value, or -D name for the integer 1: a run variable defined as a
// let statement defines it, so that a later -D of the name replaces it.
void Driver::define_variable(std::string_view arg) {
  const std::size_t eq = arg.find('=');
  const std::string_view name = arg.substr(0, eq);
  if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) {
        return token_is_name_char(static_cast<unsigned char>(c));
      }))
    fatal(&cx, "Invalid variable name: '%s'", name);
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
  var_let(cx, std::move(var));
}

void Driver::process_string(std::string_view text, std::string_view file) {
  const SharedStr saved = cx.output_name;
  cx.clear_lines();
  cx.push_line(text);
  cx.output_name = Str(file);
  dep_begin(cx, *cx.output_name, nullptr, rule_files, arg_files);
  last_text_name_ = cx.file_name;
  last_text_end_ = cx.lines;
  document_begun();
  process_into(cx, *cx.output_name, "named on the command line by -i", [&] {
    info(&cx, "Preprocessing on file %s the string: %s", file, text);
  });
  dep_end(cx);
  output_ended();
  document_ended();
  cx.output_name = saved;
  // The string's line goes, the cursor stays where the pass left it (the
  // prefix of later messages shows it).
  cx.drop_lines();
}

void Driver::process_file(const Str& file) {
  const SharedStr saved = cx.output_name;
  if (run_state.rules.empty()) warn(&cx, "No rule file loaded");
  cx.file_name = file;
  open_named(cx, "named on the command line as a source file", [&] { document_load(cx); });
  last_text_name_ = cx.file_name;
  last_text_end_ = cx.lines;
  const std::string_view by = cx.output_name ? "named on the command line by -o" : "";
  if (!cx.output_name) cx.output_name = file + ".html";
  dep_begin(cx, *cx.output_name, &file, rule_files, arg_files);
  document_begun();
  process_into(cx, *cx.output_name, by, [&] {
    info(&cx, "Preprocessing file %s into file %s", file, *cx.output_name);
  });
  dep_end(cx);
  output_ended();
  document_ended();
  cx.output_name = saved;
  if (cx.lines > 0) text_unload(cx);
}

}  // namespace ryn
