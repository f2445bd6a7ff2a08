#include "cli/in_order_writer.h"

namespace ovra::cli {
namespace {

// Gathered for one write, and not much more: larger writes make the kernel take whole 2 MiB
// folios for the page cache, which on some machines it clears at a fraction of the speed.
constexpr std::size_t kWriteBytes = 1 << 20;
constexpr std::size_t kMaxInputInFlight = 16 << 20;  // bytes of input, for long records

}  // namespace

InOrderWriter::InOrderWriter(std::size_t window, bool cutterWrites, const Write& write,
                             const Progress& progress)
    : ring_(window), write_(write), progress_(progress), cutterWrites_(cutterWrites) {}

// A cutter that has to wait writes what is finished itself, if no thread is writing:
// otherwise chunks that all finished before it came to wait would wait with it. A cutter
// that writes for a single running thread also writes whenever a megabyte is ready.
Chunk* InOrderWriter::freeSlot(BatchTimeline::Thread* timeline) {
  std::unique_lock lock(mutex_);
  const auto roomFor = [&] {
    return stopped_ || (submitted_ - written_ < ring_.size() &&
                        (submitted_ == written_ || inputInFlight_ < kMaxInputInFlight));
  };
  for (;;) {
    const bool room = roomFor();
    std::size_t bytes = 0;
    const std::size_t count = stopped_ || writing_ ? 0 : finishedRun(bytes);
    const bool ready = count > 0 && (bytes >= kWriteBytes || slot(written_ + count - 1).malformed);
    if (count > 0 && (!room || (cutterWrites_ && ready))) {
      writeFrom(lock, count, timeline);
      continue;
    }
    if (room) break;
    TimedStep timed(timeline, BatchTimeline::Step::Wait);
    cutterWaits_ = true;
    changed_.wait(lock);
    cutterWaits_ = false;
  }
  return stopped_ ? nullptr : &slot(submitted_);
}

void InOrderWriter::submit(Chunk& chunk) {
  std::lock_guard lock(mutex_);
  chunk.sequence = submitted_++;
  chunk.done = false;
  inputInFlight_ += chunk.input.bytes.size();
}

// How many chunks from the next one due have finished, up to a malformed one, which ends the
// batch, or to a write's worth; `bytes` their output.
std::size_t InOrderWriter::finishedRun(std::size_t& bytes) {
  std::size_t count = 0;
  bytes = 0;
  for (std::uint64_t s = written_; s < submitted_ && slot(s).done && bytes < kWriteBytes; ++s) {
    ++count;
    bytes += slot(s).text.size();
    if (slot(s).malformed) break;
  }
  return count;
}

void InOrderWriter::finished(Chunk& chunk, BatchTimeline::Thread* timeline) {
  std::unique_lock lock(mutex_);
  chunk.done = true;
  ++finished_;
  // A cutter that waits for a slot writes itself, and this thread runs on: it writes only
  // while the cutter is cutting. Small writes wait for more, unless the cutter needs these
  // slots; what is left at the end, drain writes.
  while (!cutterWrites_ && !cutterWaits_ && !writing_ && !stopped_) {
    std::size_t bytes = 0;
    const std::size_t count = finishedRun(bytes);
    const bool full = submitted_ - written_ >= ring_.size();
    const bool fault = count > 0 && slot(written_ + count - 1).malformed;
    if (count == 0 || (bytes < kWriteBytes && !full && !fault)) break;
    writeFrom(lock, count, timeline);
  }
  changed_.notify_all();
}

// Writes `count` finished chunks from the next one due with the lock let go, so that the
// other threads finish chunks meanwhile; they are taken into the result in order.
void InOrderWriter::writeFrom(std::unique_lock<std::mutex>& lock, std::size_t count,
                              BatchTimeline::Thread* timeline) {
  writing_ = true;
  const std::uint64_t first = written_;
  pieces_.clear();
  for (std::uint64_t s = first; s < first + count; ++s) pieces_.push_back(slot(s).text);
  lock.unlock();
  bool written = false;
  {
    TimedStep timed(timeline, BatchTimeline::Step::Write);
    written = write_(pieces_);
  }
  reachMilestone(BatchTimeline::Milestone::FirstWrite);
  reachMilestone(BatchTimeline::Milestone::LastWrite);
  lock.lock();
  account(first, count, written);
  const std::uint64_t rows = result_.tally.rows, inputEnd = slot(first + count - 1).inputEnd();
  lock.unlock();
  if (written) progress_(rows, inputEnd);
  lock.lock();
  writing_ = false;
  changed_.notify_all();
}

void InOrderWriter::account(std::uint64_t first, std::size_t count, bool written) {
  for (std::uint64_t s = first; s < first + count; ++s)
    inputInFlight_ -= slot(s).input.bytes.size();
  written_ = first + count;
  if (!written) {
    result_.writeFailed = true;
    stopped_ = true;
    return;
  }
  for (std::uint64_t s = first; s < first + count; ++s) {
    const Chunk& chunk = slot(s);
    if (result_.oddLine == 0 && chunk.oddLine != 0) {
      result_.oddLine = chunk.oddLine;
      result_.oddByte = chunk.oddByte;
    }
    const std::uint64_t firstRow = result_.tally.rows + 1;
    result_.tally += chunk.tally;
    if (chunk.malformed) {
      result_.malformed = chunk.malformed;
      result_.malformed->record += firstRow;  // from the chunk's count to the file's
      stopped_ = true;
    }
  }
}

BatchResult InOrderWriter::drain(BatchTimeline::Thread* timeline) {
  std::unique_lock lock(mutex_);
  TimedStep timed(timeline, BatchTimeline::Step::Wait);
  changed_.wait(lock, [&] { return finished_ == submitted_ && !writing_; });
  for (std::size_t bytes = 0; !stopped_ && written_ < submitted_;)
    writeFrom(lock, finishedRun(bytes), timeline);
  return result_;
}

bool InOrderWriter::stopped() {
  std::lock_guard lock(mutex_);
  return stopped_;
}

}  // namespace ovra::cli
