// The run of one command line: each argument handled in its turn, by its row
// of the option table or as a source file.
#include "app/driver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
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
// Under -j (`job` given) the job notes the file, to remove it when a
// document before it fails.
template <class Announce>
void process_into(Context& cx, const Str& name, std::string_view by, Job* job, Announce announce) {
  struct stat st;
  FilePtr file = open_named(cx, by, [&] { return file_open(&cx, name, "w", &st); });
  if (job != nullptr) job->output = name;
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

Driver::Driver(RunState& run, std::vector<std::string_view> args)
    : run_state(run), cx(&run), args_(std::move(args)), depths_(args_.size(), 0) {}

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
  try {
    handle_arguments();
    if (pool_) settle(true);
  } catch (...) {
    if (!pool_) throw;
    // What stopped the command line comes after the documents before it,
    // unless one of them failed first: then that one ends the run.
    if (!failed_) {
      try {
        settle(true);
      } catch (const FatalError&) {
      }
    }
    capture_.reset();
    if (failed_) throw FatalError{};
    message_replay(pending_);
    throw;
  }
  if (pool_) {
    pool_.reset();
    capture_.reset();
    message_replay(pending_);
    pending_.clear();
  }
  // Files that the documents opened and never closed; after a fatal error
  // they are closed with the run state instead, and the first message stands.
  var_close_files(cx);
  open_named(cx, "named on the command line by -M", [&] { dep_write(cx); });
  // What is open now was opened outside XML markup (an XML document closes
  // what it leaves open), and is reported by those rules whatever options
  // came after the last document. A document of -j reported its own.
  if (html5 && !last_text_job_) warn_unclosed_tags(SIZE_MAX);
  info(&cx, "Ok.");
}

void Driver::handle_arguments() {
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
}

void Driver::start_jobs(std::string_view count) {
  int n = 0;
  const bool digits = !count.empty() && count.size() <= 3 &&
                      std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digits)
    for (const char c : count) n = n * 10 + (c - '0');
  if (!digits || n > kMaxJobThreads)
    fatal(&cx, "Invalid number of threads: '%s' (0 to %i)", count, kMaxJobThreads);
  if (n == 0) n = std::min(job_processors(), kMaxJobThreads);
  if (pool_) {
    settle(true);
    pool_.reset();
  } else {
    capture_.emplace(&pending_);
  }
  pool_ = std::make_unique<JobPool>(cx, n, &Driver::run_job);
}

void Driver::rules_changing() {
  if (pool_) settle(true);
}

std::unique_ptr<Job> Driver::make_job() {
  auto job = std::make_unique<Job>();
  JobStart& s = job->start;
  if (cx.output_name) s.output_name = *cx.output_name;
  if (cx.file_name) s.file_name = *cx.file_name;
  s.cursor = cx.cursor;
  s.mode = cx.mode;
  s.html5 = html5;
  s.rule_files = rule_files;
  s.arg_files = arg_files;
  s.include_path = run_state.include_path;
  s.vars.assign_values(run_state.vars);
  s.tags = run_state.tag_stack;
  s.notes_on = run_state.notes.on;
  // Names of the job's own: a shared one's count would change on two threads.
  for (const NotePlace& p : run_state.notes.tag_places)
    s.tag_places.push_back(NotePlace{p.file ? SharedStr(Str(*p.file)) : SharedStr(), p.at});
  s.warned_once = run_state.notes.warned_once;
  s.confined = run_state.confined;
  if (s.confined && run_state.start_folder.get() >= 0)
    s.start_folder = FileDescriptor(::fcntl(run_state.start_folder.get(), F_DUPFD_CLOEXEC, 0));
  s.record = run_state.deps.file.has_value();
  s.per_output = run_state.deps.per_output;
  s.rules = &run_state.rule_list;
  return job;
}

void Driver::submit(std::unique_ptr<Job> job) {
  // Jobs in flight at most: those the threads run and as many waiting.
  const std::size_t window = 2 * static_cast<std::size_t>(pool_->threads());
  settle(false);
  while (jobs_.size() >= window) {
    pool_->wait(*jobs_.front());
    settle(false);
  }
  // An output that is no regular file (a device, a FIFO, a link) is written
  // by the document alone, in its turn. One that an earlier job wrote too
  // is written once every job before has succeeded: it is never removed
  // then, which would take the earlier job's bytes with it.
  const Str& output = job->start.is_string ? job->start.text_output : *job->start.output_name;
  struct stat st;
  job->start.alone = ::lstat(output.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
  const bool again = !job_outputs_.insert(output).second;
  if (job->start.alone || again) settle(true);
  job->before = std::move(pending_);
  pending_.clear();
  Job& j = *job;
  jobs_.push_back(std::move(job));
  pool_->submit(&j);
  if (j.start.alone) settle(true);
  last_text_job_ = true;
}

void Driver::settle(bool wait) {
  while (!jobs_.empty()) {
    Job& front = *jobs_.front();
    if (wait)
      pool_->wait(front);
    else if (!pool_->done(front))
      return;
    commit(front);
    jobs_.pop_front();
  }
}

namespace {

// Prints `lines` on standard error now, whatever captures this thread's messages.
void message_print_now(std::string_view lines) {
  const MessageCapture direct(nullptr);
  message_replay(lines);
}

}  // namespace

void Driver::commit(Job& job) {
  message_print_now(job.before);
  // A warning given once at a place that a document before gave goes.
  if (!job.once_given.empty()) {
    std::string kept;
    std::size_t at = 0;
    for (NoteState::OnceGiven& once : job.once_given) {
      if (run_state.notes.warned_once.insert(std::move(once.place)).second) continue;
      kept.append(job.messages, at, once.from - at);
      at = once.to;
    }
    kept.append(job.messages, at, std::string::npos);
    job.messages = std::move(kept);
  }
  if (!job.failed && job.record) dep_take(run_state.deps, std::move(*job.record));
  message_print_now(job.messages);
  if (!job.failed) return;
  failed_ = true;
  drop_jobs();
  throw FatalError{};
}

void Driver::drop_jobs() {
  pool_->cancel();
  // What the documents after the failed one wrote goes: a run one after
  // another would not have reached them.
  for (std::size_t k = 1; k < jobs_.size(); ++k) {
    Job& later = *jobs_[k];
    pool_->wait(later);
    if (!later.output.empty()) ::unlink(later.output.c_str());
    if (!later.deps_name.empty()) ::unlink(later.deps_name.c_str());
  }
  jobs_.clear();
  pending_.clear();
}

void Driver::run_job(Job& job, RunState& run) {
  const MessageCapture capture(&job.messages);
  JobStart& s = job.start;
  // The thread's run state as the command line built it up to the document.
  run.rules.read(s.rules);
  run.vars = std::move(s.vars);
  run.tag_stack = std::move(s.tags);
  run.notes = NoteState{};
  run.notes.on = s.notes_on;
  run.notes.tag_places = std::move(s.tag_places);
  run.notes.warned_once = std::move(s.warned_once);
  run.include_path = std::move(s.include_path);
  run.confined = s.confined;
  run.start_folder = std::move(s.start_folder);
  run.deps = Depends{};
  if (s.record) run.deps.file = Str();
  run.deps.per_output = s.per_output;
  run.expr_depth = 0;
  run.nesting = 0;
  run.place_depth = 0;
  run.output = nullptr;
  run.message_record = nullptr;
  try {
    Driver d(run, {});
    d.job_ = &job;
    d.cx.mode = s.mode;
    d.html5 = s.html5;
    d.rule_files = std::move(s.rule_files);
    d.arg_files = std::move(s.arg_files);
    if (s.file_name) d.cx.file_name = *s.file_name;
    d.cx.cursor = s.cursor;
    if (s.output_name) d.cx.output_name = *s.output_name;
    if (s.is_string)
      d.process_string(s.text, s.text_output);
    else
      d.process_file(s.source);
    d.end_job_document();
    if (s.record && run.deps.ended != nullptr) job.record = std::move(*run.deps.ended);
  } catch (const FatalError&) {
    job.failed = true;
  } catch (const std::length_error&) {
    message_print_at(nullptr, Cursor{}, MessageKind::Error, mem_fail_text(Str().max_size() + 1));
    job.failed = true;
  }
  job.once_given = std::move(run.notes.once_given);
  // What the document left open goes with it.
  run.vars = VarTable{};
}

void Driver::end_job_document() {
  var_close_files(cx);
  if (html5) warn_unclosed_tags(SIZE_MAX);
}

// Under -d, the dependency file of the output just written.
void Driver::output_ended() {
  const Depends& d = run_state.deps;
  if (!d.per_output || d.ended == nullptr) return;
  dep_write_output(cx, *d.ended);
  // A document of -j notes it, to remove it when a document before fails.
  if (job_ != nullptr) job_->deps_name = d.ended->name + ".d";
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
  rules_changing();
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
  if (pool_) {
    std::unique_ptr<Job> job = make_job();
    job->start.is_string = true;
    job->start.text = Str(text);
    job->start.text_output = Str(file);
    submit(std::move(job));
    // As the pass over the one line leaves it.
    cx.cursor = Cursor{1, 0};
    return;
  }
  const SharedStr saved = cx.output_name;
  cx.clear_lines();
  cx.push_line(text);
  cx.output_name = Str(file);
  dep_begin(cx, *cx.output_name, nullptr, rule_files, arg_files);
  last_text_name_ = cx.file_name;
  last_text_end_ = cx.lines;
  document_begun();
  process_into(cx, *cx.output_name, "named on the command line by -i", job_, [&] {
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
  if (pool_) {
    std::unique_ptr<Job> job = make_job();
    job->start.source = file;
    if (!job->start.output_name) job->start.output_name = file + ".html";
    submit(std::move(job));
    // As the document processed in place leaves it.
    cx.file_name = file;
    cx.cursor = Cursor{};
    return;
  }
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
  process_into(cx, *cx.output_name, by, job_, [&] {
    info(&cx, "Preprocessing file %s into file %s", file, *cx.output_name);
  });
  dep_end(cx);
  output_ended();
  document_ended();
  cx.output_name = saved;
  if (cx.lines > 0) text_unload(cx);
}

}  // namespace ryn
