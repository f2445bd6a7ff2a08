/*
 * Drives a batch from one loop on the calling thread: it takes a free slot from the in-order
 * writer, cuts the next chunk into it, submits it to the writer, then has it run and reports it
 * finished. With several jobs a pool of workers takes the chunks from a queue behind a mutex; with
 * one job the loop does that work itself. The loop ends when the writer gives no slot or nothing
 * is left to cut, and draining the writer yields the result.
 */
#include "cli/batch_runner.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "cli/batch_row_numbers.h"
#include "cli/batch_timeline.h"
#include "cli/chunk_runner.h"
#include "cli/csv_chunker.h"
#include "cli/in_order_writer.h"

namespace ovra::cli {
namespace {

constexpr std::size_t kChunksPerThread = 2;     // in flight: enough that no thread waits
constexpr std::size_t kMaxChunksInFlight = 40;  // a chunk's JSON is about half a megabyte
constexpr std::size_t kChunksOfOneJob = 8;      // written together: a megabyte of CSV

// The threads that run chunks; chunks are handed out in order and finish in any order.
class Workers {
 public:
  Workers(unsigned count, const BatchColumns& columns, const BatchSettings& settings,
          RowNumbers& numbers, InOrderWriter& output)
      : count_(count), columns_(columns), settings_(settings), numbers_(numbers), output_(output) {}
  // Closing does not drop queued chunks: a worker leaves only once the queue is empty, so joining
  // waits until the submitted chunks have been run.
  ~Workers() {
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    ready_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  // Threads start as chunks come, so that a short file does not start one per core.
  void submit(Chunk& chunk) {
    {
      std::lock_guard lock(mutex_);
      // First in, first out matters for JSON rows: a chunk waits in RowNumbers for the counts of
      // the chunks before it. Were later chunks taken first, the workers could all end up waiting
      // for one still in the queue.
      queue_.push_back(&chunk);
    }
    if (threads_.size() < count_)
      threads_.emplace_back([this, number = threads_.size() + 1] {
        ChunkRunner runner(columns_, settings_, numbers_,
                           timelineThread("worker " + std::to_string(number)));
        work(runner);
      });
    ready_.notify_one();
  }

 private:
  void work(ChunkRunner& runner) {
    for (;;) {
      Chunk* chunk = nullptr;
      {
        std::unique_lock lock(mutex_);
        TimedStep idle(runner.timeline(), BatchTimeline::Step::Idle);
        ready_.wait(lock, [&] { return closing_ || !queue_.empty(); });
        if (queue_.empty()) return;
        chunk = queue_.front();
        queue_.pop_front();
      }
      runner.run(*chunk);
      reachMilestone(BatchTimeline::Milestone::FirstChunkRun);
      reachMilestone(BatchTimeline::Milestone::LastChunkRun);
      output_.finished(*chunk, runner.timeline());
    }
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Chunk*> queue_;
  bool closing_ = false;
  const unsigned count_;
  const BatchColumns& columns_;
  const BatchSettings settings_;
  RowNumbers& numbers_;
  InOrderWriter& output_;
  std::vector<std::thread> threads_;
};

}  // namespace

BatchResult runRows(std::FILE* in, const CsvReader& header, const BatchColumns& columns,
                    const BatchSettings& settings, const WriteRows& write,
                    const std::function<void(std::uint64_t, std::uint64_t)>& progress) {
  CsvChunker chunker(in, header.unparsed(), header.position());
  RowNumbers numbers;
  const bool threaded = settings.jobs > 1;
  // With 4 jobs that is 4 * 2 + 2 = 10 slots; from 19 jobs on the cap of 40 holds.
  const std::size_t window =
      threaded ? std::min<std::size_t>(settings.jobs * kChunksPerThread + 2, kMaxChunksInFlight)
               : kChunksOfOneJob;
  InOrderWriter output(window, write, progress);
  BatchTimeline::Thread* const timeline = timelineThread("main");
  // The calling thread only cuts; with one job it also runs the rows and writes them.
  std::optional<ChunkRunner> inline_;
  // Declared after the numbers and the output, so destroyed first: the threads that refer to both
  // are joined while these still exist.
  std::optional<Workers> workers;
  if (threaded)
    workers.emplace(settings.jobs, columns, settings, numbers, output);
  else
    inline_.emplace(columns, settings, numbers, timeline);

  while (Chunk* chunk = output.freeSlot(timeline)) {
    bool cut = false;
    {
      TimedStep timed(timeline, BatchTimeline::Step::Cut);
      cut = chunker.next(chunk->input);
    }
    if (!cut) break;
    reachMilestone(BatchTimeline::Milestone::FirstChunkCut);
    reachMilestone(BatchTimeline::Milestone::LastChunkCut);
    output.submit(*chunk);
    if (threaded) {
      workers->submit(*chunk);
    } else {
      inline_->run(*chunk);
      output.finished(*chunk, timeline);
    }
  }
  BatchResult result = output.drain(timeline);
  // Looked at after the drain, when the tally is complete. The header counts as record 1, so after
  // 10 rows the record that could not be read is number 12.
  if (!output.stopped() && chunker.readError())
    result.malformed.emplace(CsvError::Fault::ReadFailed, result.tally.rows + 2,
                             chunker.position().line, 0, *chunker.readError());
  return result;
}

}  // namespace ovra::cli
