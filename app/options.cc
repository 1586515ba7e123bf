// The option table. A new option is one row here: its name, the words of its
// arguments, its help line and what it does (most set a mode of Modes in
// core/context.h, which the code that acts on it reads).
#include "app/options.h"

#include <algorithm>
#include <array>

#include "app/driver.h"
#include "core/diag.h"
#include "directives/confine.h"
#include "rules/rule.h"

namespace ryn {
namespace {

// --help pads the name and the arguments to this width.
constexpr std::size_t kHelpColumn = 17;

// Each row carries a lambda without captures, which converts to the plain function pointer act, so
// a row can hold no state of its own: whatever it changes lies in the Driver it is given. The
// words in the second column are counted by option_arity, and that count must agree with the a[0]
// and a[1] its lambda reads. A row whose act is null must not be called.
constexpr auto kOptions = std::to_array<Option>({
    {"-v", "", "verbose: progress messages on standard error",
     [](Driver& d, OptionArgs) {
       d.cx.mode.verbose = true;
       info(&d.cx, "ryn %s", RYN_VERSION);
     }},
    {"-t", "", "text mode: bytes 128-255 kept, end tags dropped unchecked",
     [](Driver& d, OptionArgs) {
       d.cx.mode.html = false;
       d.markup_mode(false);
     }},
    {"-h", "", "HTML mode (default): bytes 128-255 in text become references",
     [](Driver& d, OptionArgs) {
       d.cx.mode.html = true;
       d.markup_mode(false);
     }},
    {"-x", "", "XML mode: every element closed, CDATA kept, numeric references",
     [](Driver& d, OptionArgs) {
       // The html flag is on here as it is for -h; what sets XML apart is the true passed to
       // markup_mode.
       d.cx.mode.html = true;
       d.markup_mode(true);
     }},
    {"-u", "", "UTF-8 documents: well-formed UTF-8 in text is kept as it is",
     [](Driver& d, OptionArgs) { d.cx.mode.utf8 = true; }},
    {"-l", "", "Latin-1 documents (default)", [](Driver& d, OptionArgs) { d.cx.mode.utf8 = false; }},
    {"-p", "", "paragraph mode: text between blank lines wrapped in <p>",
     [](Driver& d, OptionArgs) { d.cx.mode.paragraphs = true; }},
    {"-5", "", "HTML5 markup: void elements, raw script/style, omitted end tags",
     [](Driver& d, OptionArgs) {
       d.html5 = true;
       // The current mode.xml is passed back, so this option keeps the choice between XML and not,
       // where -t, -h and -x each pass a fixed value.
       d.markup_mode(d.cx.mode.xml);
     }},
    {"-n", "", "inline text rules: no line end after an expansion's last line",
     [](Driver& d, OptionArgs) { d.cx.mode.inline_rules = true; }},
    {"-c", "", "compact: lines of silent directive groups and blanks leave nothing",
     [](Driver& d, OptionArgs) { d.cx.mode.compact = true; }},
    {"-a", "", "directive groups in start tags and raw text, output escaped",
     [](Driver& d, OptionArgs) { d.cx.mode.attributes = true; }},
    {"-E", "", "escaped text: values printed in text escaped as esc does",
     [](Driver& d, OptionArgs) { d.cx.mode.escape_text = true; }},
    {"-m", "", "trusted Markdown: raw HTML and every link kept under -s too",
     [](Driver& d, OptionArgs) { d.cx.mode.markdown_raw = true; }},
    {"-s", "", "confined: files that documents name stay in this folder",
     [](Driver& d, OptionArgs) {
       // The run never changes folder: the one it works in at the first -s
       // is the one it started in.
       if (!d.run_state.confined) d.run_state.start_folder = confine_start_folder();
       // Set after the test above, which reads it: set first, the flag would keep the start folder
       // from being recorded. A repeated -s finds it true and leaves the folder alone.
       d.run_state.confined = true;
     }},
    {"-r", "file", "load the rules of a rule file",
     [](Driver& d, OptionArgs a) { d.load_rules(a[0]); }},
    {"-e", "", "delete every rule loaded so far",
     [](Driver& d, OptionArgs) {
       // Called while the old rules still exist. The list of rule files is emptied last, so that
       // it names no file whose rules are gone.
       d.rules_changing();
       rule_free_all(d.cx);
       d.rule_files.clear();
     }},
    {"-o", "file", "output file for the source files that follow",
     [](Driver& d, OptionArgs a) {
       const Str name(a[0]);
       info(&d.cx, "Setting output file name to %s", name);
       d.cx.output_name = name;
     }},
    {"-i", "string file", "process string as a one-line document into file",
     [](Driver& d, OptionArgs a) { d.process_string(a[0], a[1]); }},
    {"-D", "name[=value]", "define a variable: integer, string, or 1 without a value",
     [](Driver& d, OptionArgs a) { d.define_variable(a[0]); }},
    {"-M", "file", "write make dependencies to file when the run succeeds",
     [](Driver& d, OptionArgs a) { d.run_state.deps.file = Str(a[0]); }},
    {"-d", "", "write OUTPUT.d beside each output: what it was built from",
     [](Driver& d, OptionArgs) { d.run_state.deps.per_output = true; }},
    {"-j", "N", "documents from here on run on their own, on N threads (0: all)",
     [](Driver& d, OptionArgs a) { d.start_jobs(a[0]); }},
    {"-I", "folder", "search folder for inclusions not in the working folder",
     [](Driver& d, OptionArgs a) { d.run_state.include_path.push_back(Str(a[0])); }},
    {"-w", "", "where: notes under messages point at their cause",
     [](Driver& d, OptionArgs) { d.run_state.notes.on = true; }},
    {"--help", "", "print this help", nullptr},
    {"--version", "", "print the version", nullptr},
});

}  // namespace

// A const at namespace scope would be local to this file; the extern declaration in the header
// gives it external linkage.
const std::string_view kUsage = "Usage:\t ryn [option] file1 [... [option] filen]\n";

// The match is on the whole argument, so "-rfile" or "-vt" finds no row and counts as a source
// file. The pointer returned leads into the constant table and stays valid for the whole run.
const Option* option_find(std::string_view arg) {
  const auto it = std::find_if(kOptions.begin(), kOptions.end(),
                               [arg](const Option& o) { return o.name == arg; });
  return it == kOptions.end() ? nullptr : &*it;
}

// An unknown argument and an option without arguments both give 0, so a caller that must tell them
// apart needs option_find.
std::size_t option_arity(std::string_view arg) {
  const Option* o = option_find(arg);
  if (o == nullptr || o->args.empty()) return 0;
  // Spaces plus one: "string file" has one space and gives 2, "file" has none and gives 1. Words
  // must therefore be parted by exactly one space, and empty args must return earlier, or they
  // would count as 1.
  return static_cast<std::size_t>(std::count(o->args.begin(), o->args.end(), ' ')) + 1;
}

std::string option_help() {
  std::string text;
  for (const Option& o : kOptions) {
    std::string left(o.name);
    if (!o.args.empty()) left.append(" ").append(o.args);
    // The size plus one guards against resize cutting a long left part, and leaves at least one
    // space before the help. "-i string file" is 14 characters and is padded to 17; one of 17
    // would grow to 18.
    left.resize(std::max(left.size() + 1, kHelpColumn), ' ');
    text.append("  ").append(left).append(o.help).append("\n");
  }
  return text;
}

}  // namespace ryn
