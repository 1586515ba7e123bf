// The threads that run documents side by side.
#include "app/jobs.h"

#include "core/diag.h"

#include <sched.h>

#include <algorithm>
#include <utility>

namespace ryn {

JobPool::JobPool(const Context& cx, int threads, JobRunner runner)
    : runner_(runner), max_(static_cast<std::size_t>(threads)) {
  if (::pthread_attr_init(&attr_) != 0) fatal(&cx, "Can't start threads");
  ::pthread_attr_setstacksize(&attr_, kJobStack);
  threads_.reserve(max_);
  // One thread at once, so that an error in making threads is known here;
  // the others start as documents wait for them.
  const std::lock_guard hold(lock_);
  if (!start_thread()) {
    ::pthread_attr_destroy(&attr_);
    fatal(&cx, "Can't start threads");
  }
}

bool JobPool::start_thread() {
  pthread_t t;
  if (::pthread_create(&t, &attr_, &JobPool::start, this) != 0) return false;
  threads_.push_back(t);
  return true;
}

void* JobPool::start(void* pool) {
  static_cast<JobPool*>(pool)->work();
  return nullptr;
}

JobPool::~JobPool() {
  {
    const std::lock_guard hold(lock_);
    stopping_ = true;
    cancelled_ = true;
  }
  queued_.notify_all();
  for (const pthread_t t : threads_) ::pthread_join(t, nullptr);
  ::pthread_attr_destroy(&attr_);
}

void JobPool::submit(Job* job) {
  {
    const std::lock_guard hold(lock_);
    queue_.push_back(job);
    // A thread more while documents wait that no idle thread takes; one
    // that cannot be made leaves the work to those there are.
    if (queue_.size() > idle_ && threads_.size() < max_) start_thread();
  }
  queued_.notify_one();
}

void JobPool::wait(const Job& job) {
  std::unique_lock hold(lock_);
  finished_.wait(hold, [&job] { return job.done; });
}

bool JobPool::done(const Job& job) {
  const std::lock_guard hold(lock_);
  return job.done;
}

void JobPool::cancel() {
  const std::lock_guard hold(lock_);
  cancelled_ = true;
}

void JobPool::work() {
  // The run state of this thread, for every document it runs.
  RunState run;
  std::unique_lock hold(lock_);
  for (;;) {
    ++idle_;
    queued_.wait(hold, [this] { return stopping_ || !queue_.empty(); });
    --idle_;
    if (queue_.empty()) return;
    Job* job = queue_.front();
    queue_.pop_front();
    if (!cancelled_) {
      hold.unlock();
      runner_(*job, run);
      hold.lock();
    }
    job->done = true;
    finished_.notify_all();
  }
}

int job_processors() {
  cpu_set_t set;
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return 1;
}

}  // namespace ryn
