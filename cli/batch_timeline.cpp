/*
 * Collects the times of a batch's milestones and steps and prints them at the end. At most one
 * timeline is active, behind a static pointer: startIfAsked creates it, threads register for a
 * line of their own and add to it, and finish prints and deletes it. The mutex covers the
 * milestones and the list of threads, but neither the times a thread adds nor the pointer, so
 * start it before the threads and finish it after they have ended.
 */
#include "cli/batch_timeline.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ovra::cli {
namespace {

using Milestone = BatchTimeline::Milestone;
using Step = BatchTimeline::Step;

// Indexed by the enum's value, so the names must keep its order; the assertions below catch only a
// differing count.
constexpr const char* kMilestoneNames[] = {
    "batch start",    "header read",    "first chunk cut", "first chunk run", "first write",
    "last chunk cut", "last chunk run", "last write",      "flushed",         "committed"};
constexpr const char* kStepNames[] = {"cut", "parse", "run", "write", "wait", "idle"};
static_assert(std::size(kMilestoneNames) == static_cast<int>(Milestone::Count));
static_assert(std::size(kStepNames) == static_cast<int>(Step::Count));

bool isLast(Milestone milestone) {
  return milestone == Milestone::LastChunkCut || milestone == Milestone::LastChunkRun ||
         milestone == Milestone::LastWrite;
}

double milliseconds(BatchTimeline::Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// When the process started, on the steady clock: its start in clock ticks since boot, the
// 22nd field of /proc/self/stat, against the boot clock now (to a tick, 10 ms).
BatchTimeline::Clock::time_point processStart() {
  const auto now = BatchTimeline::Clock::now();
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The process name stands in parentheses and may itself hold blanks or a closing one, hence the
  // search from the end. Skipping the parenthesis and the blank after it leaves field 3 first; the
  // loop reads fields 3 to 21 and the next is the start. With 12000 ticks at 100 a second and
  // 120.5 s since boot, the process started 0.5 s ago.
  const auto afterName = text.rfind(')');
  timespec boot{};
  if (afterName == std::string::npos || clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return now;
  std::istringstream fields(text.substr(afterName + 2));
  std::string field;
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  unsigned long long ticks = 0;
  if (!(fields >> ticks)) return now;
  const double startSeconds =
      static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
  const double bootSeconds = static_cast<double>(boot.tv_sec) + boot.tv_nsec / 1e9;
  return now - std::chrono::duration_cast<BatchTimeline::Clock::duration>(
                   std::chrono::duration<double>(bootSeconds - startSeconds));
}

}  // namespace

BatchTimeline* BatchTimeline::active_ = nullptr;

BatchTimeline::BatchTimeline() : processStart_(processStart()) {}

void BatchTimeline::startIfAsked() {
  if (active_ == nullptr && std::getenv("OVRA_BATCH_TIMELINE") != nullptr)
    active_ = new BatchTimeline();
}

void BatchTimeline::reach(Milestone milestone) {
  const auto now = Clock::now();
  std::lock_guard lock(mutex_);
  auto& at = reached_[static_cast<int>(milestone)];
  // A default time point stands for a milestone not reached yet.
  if (at == Clock::time_point{} || isLast(milestone)) at = now;
}

BatchTimeline::Thread& BatchTimeline::thread(std::string name) {
  std::lock_guard lock(mutex_);
  // On the heap, so that the reference handed out stays valid when the vector grows.
  return *threads_.emplace_back(std::make_unique<Thread>(std::move(name)));
}

void BatchTimeline::finish(std::ostream& out) {
  if (active_ == nullptr) return;
  BatchTimeline& t = *active_;
  const auto end = Clock::now();
  out << "timeline, ms from the process's start:";
  for (int i = 0; i < static_cast<int>(Milestone::Count); ++i)
    if (t.reached_[i] != Clock::time_point{})
      out << (i ? ", " : " ") << kMilestoneNames[i] << ' '
          << milliseconds(t.reached_[i] - t.processStart_);
  out << ", end " << milliseconds(end - t.processStart_) << '\n';
  for (const auto& thread : t.threads_) {
    Clock::duration busy{};
    std::ostringstream steps;
    for (int i = 0; i < static_cast<int>(Step::Count); ++i) {
      if (thread->spent_[i] == Clock::duration{}) continue;
      // Waiting is listed but is not work: cut 5, write 2 and wait 3 ms make busy 7.
      if (i != static_cast<int>(Step::Wait) && i != static_cast<int>(Step::Idle))
        busy += thread->spent_[i];
      steps << ' ' << kStepNames[i] << ' ' << milliseconds(thread->spent_[i]);
    }
    out << "  " << thread->name_ << ": busy " << milliseconds(busy) << ':' << steps.str() << '\n';
  }
  delete active_;
  active_ = nullptr;
}

}  // namespace ovra::cli
