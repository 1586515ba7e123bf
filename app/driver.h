// The run of one command line: the arguments handled in order, one output per
// document. The rows of the option table (app/options.cc) act on it.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/jobs.h"
#include "base/memory.h"
#include "base/message.h"
#include "base/shared_str.h"
#include "core/context.h"
#include "core/depends.h"
#include "core/run_state.h"

namespace ryn {

class Driver {
 public:
  /// The run of `args` (the command line without the program's name), in `run`.
  Driver(RunState& run, std::vector<std::string_view> args);

  /// Handles every argument in order, then ends the run: the files the
  /// documents left open, the dependency file, the tags left open under -5.
  void run();

  // What the options act on and with; see the option table.

  /// The run state and the context of the command line, whose modes the
  /// options switch.
  RunState& run_state;
  Context cx;
  /// -5 given: HTML5 markup wherever XML markup is off.
  bool html5 = false;
  /// The rule files loaded since the last -e, in loading order.
  Vec<Str> rule_files;
  /// The argument files read so far, in reading order.
  Vec<Str> arg_files;

  /// XML markup on or off; -5 acts only while it is off.
  void markup_mode(bool xml);
  void load_rules(std::string_view file);
  /// -D name=value, or -D name for the integer 1.
  void define_variable(std::string_view arg);
  /// -i string file.
  void process_string(std::string_view text, std::string_view file);
  /// A source file: any argument that is no option.
  void process_file(const Str& file);
  /// -j N: the documents from here on run on their own, on up to N threads
  /// (0: one per processor).
  void start_jobs(std::string_view count);
  /// Before the rules change: no document may be reading them.
  void rules_changing();

  /// Runs one document of -j on its thread, with that thread's run state.
  static void run_job(Job& job, RunState& run);

 private:
  void warn_unclosed_tags(std::size_t strict_from);
  void document_begun();
  void document_ended();
  void output_ended();
  /// Puts the arguments of the argument file named by args_[i] (its '@'
  /// dropped) in its place.
  void expand_arg_file(std::size_t i);

  /// The arguments handled; they stop at the first fatal error.
  void handle_arguments();
  /// The state a document at this place starts from under -j.
  std::unique_ptr<Job> make_job();
  /// Hands `job` to the threads, once there is room; what the command line
  /// shows after it is as after the document run in place.
  void submit(std::unique_ptr<Job> job);
  /// Finishes the jobs at the front that are done (all of them with
  /// `wait`) in order: the output renamed into place, the dependency
  /// records taken, the messages printed. A job that failed ends the run:
  /// the jobs after it are dropped with their files, and FatalError thrown.
  void settle(bool wait);
  void commit(Job& job);
  void drop_jobs();
  /// The document of a job: what the end of a run does for it.
  void end_job_document();

  std::vector<std::string_view> args_;
  // How deep in argument files each of args_ stands: 0 on the command line.
  std::vector<int> depths_;
  // The arguments that argument files held, where args_ sees them.
  std::deque<Vec<Str>> file_args_;
  // The name and line count of the last text processed.
  SharedStr last_text_name_;
  std::int32_t last_text_end_ = 0;

  // Under -j: the jobs handed to the threads and not finished yet, oldest
  // first, and the threads (declared after them: they go first).
  std::deque<std::unique_ptr<Job>> jobs_;
  std::unique_ptr<JobPool> pool_;
  // The command line's messages since the last job, printed in their turn.
  std::string pending_;
  std::optional<MessageCapture> capture_;
  // The outputs of the jobs so far.
  PathSet job_outputs_;
  // A job failed: the run ends with it.
  bool failed_ = false;
  // The last text processed was a job's, which reported its own open tags.
  bool last_text_job_ = false;
  // On a thread of -j: the job whose document this run processes.
  Job* job_ = nullptr;
};

}  // namespace ryn
