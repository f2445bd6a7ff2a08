#pragma once
// The chunks of a batch in flight, and the writing of their output in file order without a
// thread of its own: whichever thread finishes the chunk that is due writes it, with the
// finished chunks that follow it, while the other threads run on. Writes are gathered to
// about a megabyte, which the kernel takes faster than a chunk at a time.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

#include "cli/batch_runner.h"
#include "cli/batch_timeline.h"
#include "cli/chunk_runner.h"

namespace ovra::cli {

class InOrderWriter {
 public:
  using Write = WriteRows;
  using Progress = std::function<void(std::uint64_t, std::uint64_t)>;

  // `window` chunks at most in flight, cut, running or waiting to be written.
  InOrderWriter(std::size_t window, const Write& write, const Progress& progress);

  // The slot for the next chunk, once one is free and the input in flight leaves room; null
  // once the batch has stopped (a write failed, a record was malformed).
  Chunk* freeSlot(BatchTimeline::Thread* timeline);
  // Hands out the chunk cut into the slot from freeSlot, as the next in file order.
  void submit(Chunk& chunk);
  // Told by the thread that ran `chunk`, which may then write it and those after it.
  void finished(Chunk& chunk, BatchTimeline::Thread* timeline);
  // Waits until every chunk handed out has run, and writes what is left.
  BatchResult drain(BatchTimeline::Thread* timeline);
  bool stopped();

 private:
  Chunk& slot(std::uint64_t sequence) { return ring_[sequence % ring_.size()]; }
  std::size_t finishedRun(std::size_t& bytes);
  void writeFrom(std::unique_lock<std::mutex>& lock, std::size_t count,
                 BatchTimeline::Thread* timeline);
  void account(std::uint64_t first, std::size_t count, bool written);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Chunk> ring_;
  const Write& write_;
  const Progress& progress_;
  std::vector<std::string_view> pieces_;                      // of the write under way
  std::uint64_t submitted_ = 0, finished_ = 0, written_ = 0;  // chunks, in file order
  std::size_t inputInFlight_ = 0;  // bytes of input in chunks not yet written
  bool writing_ = false;           // a thread is writing; the others leave it to it
  bool cutterWaits_ = false;       // for a free slot: what is finished is written at once
  bool stopped_ = false;
  BatchResult result_;
};

}  // namespace ovra::cli
