#include "python/worker_pool.h"

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace ovra::python {
namespace {

// Kept threads that take part in one call at a time. They are never joined: they sleep
// until the process ends, as a pool of a numerical library does.
class WorkerPool {
 public:
  // False, having run nothing, when another call is using the pool.
  bool tryRun(unsigned count, const std::function<void(unsigned)>& work);

 private:
  void serve();

  std::mutex inUse_;  // held by the call using the pool
  std::mutex guard_;  // of everything below
  std::condition_variable wake_;
  std::condition_variable finished_;
  unsigned threads_ = 0;
  const std::function<void(unsigned)>* work_ = nullptr;
  std::uint64_t call_ = 0;  // numbers the calls, so a thread takes part in each at most once
  unsigned parts_ = 0;      // the current call's count
  unsigned nextPart_ = 0;   // the next part no thread has taken
  unsigned running_ = 0;    // parts on kept threads not yet returned
};

bool WorkerPool::tryRun(unsigned count, const std::function<void(unsigned)>& work) {
  const std::unique_lock<std::mutex> mine(inUse_, std::try_to_lock);
  if (!mine.owns_lock()) return false;
  {
    const std::lock_guard<std::mutex> locked(guard_);
    try {
      for (; threads_ + 1 < count; ++threads_) std::thread(&WorkerPool::serve, this).detach();
    } catch (const std::system_error&) {
      count = threads_ + 1;  // the system starts no more: the threads it has take the work
    }
    work_ = &work;
    ++call_;
    parts_ = count;
    nextPart_ = 1;
    running_ = count - 1;
  }
  wake_.notify_all();
  work(0);
  std::unique_lock<std::mutex> locked(guard_);
  finished_.wait(locked, [this] { return running_ == 0; });
  work_ = nullptr;
  return true;
}

void WorkerPool::serve() {
  std::uint64_t seen = 0;
  std::unique_lock<std::mutex> locked(guard_);
  for (;;) {
    wake_.wait(locked, [&] { return call_ != seen; });
    seen = call_;
    if (nextPart_ >= parts_) continue;  // every part is taken
    const unsigned part = nextPart_++;
    const std::function<void(unsigned)>& work = *work_;
    locked.unlock();
    work(part);
    locked.lock();
    if (--running_ == 0) finished_.notify_one();
  }
}

std::atomic<WorkerPool*> sharedPool{nullptr};

// A forked child has none of its parent's threads, and the pool's locks may have been held
// when it forked: it makes a pool of its own and leaves the parent's untouched.
void forgetParentsPool() { sharedPool.store(nullptr); }

WorkerPool& pool() {
  static const int registered = pthread_atfork(nullptr, nullptr, &forgetParentsPool);
  static_cast<void>(registered);
  WorkerPool* kept = sharedPool.load(std::memory_order_acquire);
  if (kept != nullptr) return *kept;
  auto* made = new WorkerPool;
  if (sharedPool.compare_exchange_strong(kept, made, std::memory_order_acq_rel)) return *made;
  delete made;
  return *kept;
}

}  // namespace

void runTogether(unsigned count, const std::function<void(unsigned)>& work) {
  if (count <= 1) return work(0);
  if (pool().tryRun(count, work)) return;
  std::vector<std::thread> threads;
  try {
    for (unsigned part = 1; part < count; ++part) threads.emplace_back(work, part);
  } catch (const std::system_error&) {
    // the threads started take the work
  }
  work(0);
  for (std::thread& thread : threads) thread.join();
}

}  // namespace ovra::python
