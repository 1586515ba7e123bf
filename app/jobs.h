// Documents run on their own, side by side (-j): what one starts from, what
// it leaves for the command line to finish in its turn, and the threads that
// run them.
#pragma once

#include <pthread.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "base/file.h"
#include "base/memory.h"
#include "core/context.h"
#include "core/cursor.h"
#include "core/depends.h"
#include "core/notes.h"
#include "core/rule_list.h"
#include "core/run_state.h"
#include "core/variable.h"

namespace ryn {

/// Threads that -j runs at most.
inline constexpr int kMaxJobThreads = 64;
/// The stack of each: what a run's main thread commonly gets, so that
/// nesting reaches its bound on either.
inline constexpr std::size_t kJobStack = std::size_t{8} << 20;

/// The state a document run on its own starts from: what the command line
/// has built up to its place, copied, so that it shares nothing that can
/// change with the command line or another document. The rules are the one
/// exception: the command line's list, read by all, which nobody changes
/// while a document runs.
struct JobStart {
  /// -i: `text` into `output`; else the source file `source`.
  bool is_string = false;
  Str source;
  Str text;
  Str text_output;
  /// The output name in force (-o, or the -i's file), if any.
  std::optional<Str> output_name;
  /// The name and position that messages show before the document has its own.
  std::optional<Str> file_name;
  Cursor cursor;
  Modes mode;
  bool html5 = false;
  Vec<Str> rule_files;
  Vec<Str> arg_files;
  Vec<Str> include_path;
  VarTable vars;
  TagStack tags;
  bool notes_on = false;
  /// Where each open tag was opened, under -w (the names copied).
  Vec<NotePlace> tag_places;
  /// The places of the warnings given once that came before.
  std::set<std::tuple<std::string, std::int32_t, std::int32_t>> warned_once;
  bool confined = false;
  /// The start folder of -s, a descriptor of the document's own.
  FileDescriptor start_folder;
  /// -M or -d in force: the output is recorded; -d: its own file is written.
  bool record = false;
  bool per_output = false;
  /// The output is no regular file: the document runs alone, after those
  /// before it and before those after it.
  bool alone = false;
  RuleList* rules = nullptr;
};

/// One document run on its own, and what it leaves for its turn.
struct Job {
  JobStart start;
  /// The command line's messages that come before the document's.
  std::string before;
  /// The document's messages, in its order.
  std::string messages;
  /// A fatal error ended it: its messages are the last of the run.
  bool failed = false;
  /// The output and the dependency file of -d it wrote, if any: removed
  /// when a document before it fails.
  Str output;
  Str deps_name;
  /// The warnings given once at a place that the document gave.
  Vec<NoteState::OnceGiven> once_given;
  /// What the output read, under -M.
  std::optional<DepRecord> record;
  /// Set by the thread that ran it (or skipped it), under the pool's lock.
  bool done = false;
};

/// Runs `job` on a thread of the pool, with `run` the thread's own run state
/// (kept from one document to the next for its caches and buffers).
using JobRunner = void (*)(Job& job, RunState& run);

/// Threads that run the jobs handed to them, oldest first.
class JobPool {
 public:
  /// Runs jobs on up to `threads` threads, started as jobs wait for them
  /// (fewer when the system gives no more; at least one, or the fatal
  /// "Can't start threads" on `cx`).
  JobPool(const Context& cx, int threads, JobRunner runner);
  /// Skips the jobs not started and waits for the others.
  ~JobPool();
  JobPool(const JobPool&) = delete;
  JobPool& operator=(const JobPool&) = delete;

  /// The threads it may run.
  int threads() const { return static_cast<int>(max_); }
  /// Queues `job`, which lives until it is done.
  void submit(Job* job);
  /// Waits until `job` is done.
  void wait(const Job& job);
  /// Whether `job` is done.
  bool done(const Job& job);
  /// The jobs not started yet are skipped: done without running.
  void cancel();

 private:
  static void* start(void* pool);
  // Under the lock.
  bool start_thread();
  void work();

  JobRunner runner_;
  std::mutex lock_;
  std::condition_variable queued_;
  std::condition_variable finished_;
  std::deque<Job*> queue_;
  bool stopping_ = false;
  bool cancelled_ = false;
  std::vector<pthread_t> threads_;
  std::size_t max_;
  // Threads waiting for a job.
  std::size_t idle_ = 0;
  pthread_attr_t attr_;
};

/// The number of processors this process may run on.
int job_processors();

}  // namespace ryn
