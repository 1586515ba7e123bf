// The threads that run documents side by side.
#include "app/jobs.h"

#include "core/diag.h"

#include <sched.h>

#include <algorithm>
#include <utility>

namespace ryn {

JobPool::JobPool(const Context& cx, int threads, JobRunner runner) : runner_(runner) {
  pthread_attr_t attr;
  if (::pthread_attr_init(&attr) != 0) fatal(&cx, "Can't start threads");
  ::pthread_attr_setstacksize(&attr, kJobStack);
  threads_.reserve(static_cast<std::size_t>(threads));
  for (int k = 0; k < threads; ++k) {
    pthread_t t;
    if (::pthread_create(&t, &attr, &JobPool::start, this) != 0) break;
    threads_.push_back(t);
  }
  ::pthread_attr_destroy(&attr);
  if (threads_.empty()) fatal(&cx, "Can't start threads");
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
}

void JobPool::submit(Job* job) {
  {
    const std::lock_guard hold(lock_);
    queue_.push_back(job);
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
    queued_.wait(hold, [this] { return stopping_ || !queue_.empty(); });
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
