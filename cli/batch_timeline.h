#pragma once
// Where a batch's wall time goes, for whoever tunes it: with OVRA_BATCH_TIMELINE set in the
// environment, the batch ends by telling on standard error when each milestone was reached
// (from the process's start) and, per thread, how long it spent in each step and waiting.
// Unset, every call is a test of one pointer.

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace ovra::cli {

class BatchTimeline {
 public:
  using Clock = std::chrono::steady_clock;
  enum class Milestone {
    BatchStart,
    HeaderRead,
    FirstChunkCut,
    FirstChunkRun,
    FirstWrite,
    LastChunkCut,
    LastChunkRun,
    LastWrite,
    Flushed,
    Committed,
    Count
  };
  enum class Step { Cut, Parse, Run, Write, Wait, Idle, Count };

  // What one thread spent in each step.
  class Thread {
   public:
    explicit Thread(std::string name) : name_(std::move(name)) {}
    void add(Step step, Clock::duration spent) { spent_[static_cast<int>(step)] += spent; }

   private:
    friend class BatchTimeline;
    std::string name_;
    Clock::duration spent_[static_cast<int>(Step::Count)]{};
  };

  // The batch's timeline, or null when none is asked for.
  static BatchTimeline* active() { return active_; }
  // Starts one when the environment asks for it; ends it when the batch ends.
  static void startIfAsked();
  static void finish(std::ostream& out);

  // The first call for a milestone counts, or the last for the last ones.
  void reach(Milestone milestone);
  Thread& thread(std::string name);

 private:
  BatchTimeline();
  static BatchTimeline* active_;
  std::mutex mutex_;
  Clock::time_point processStart_;
  Clock::time_point reached_[static_cast<int>(Milestone::Count)]{};
  std::vector<std::unique_ptr<Thread>> threads_;
};

// Times the step it is made for on one thread, until it goes out of scope.
class TimedStep {
 public:
  TimedStep(BatchTimeline::Thread* thread, BatchTimeline::Step step)
      : thread_(thread), step_(step) {
    if (thread_) start_ = BatchTimeline::Clock::now();
  }
  ~TimedStep() {
    if (thread_) thread_->add(step_, BatchTimeline::Clock::now() - start_);
  }
  TimedStep(const TimedStep&) = delete;
  TimedStep& operator=(const TimedStep&) = delete;

 private:
  BatchTimeline::Thread* thread_;
  BatchTimeline::Step step_;
  BatchTimeline::Clock::time_point start_{};
};

// This thread's line in the active timeline, or null.
inline BatchTimeline::Thread* timelineThread(std::string name) {
  BatchTimeline* timeline = BatchTimeline::active();
  return timeline ? &timeline->thread(std::move(name)) : nullptr;
}

inline void reachMilestone(BatchTimeline::Milestone milestone) {
  if (BatchTimeline* timeline = BatchTimeline::active()) timeline->reach(milestone);
}

}  // namespace ovra::cli
