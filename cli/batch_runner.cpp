#include "cli/batch_runner.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "cli/text_bytes.h"

namespace ovra::cli {
namespace {

constexpr std::size_t kChunkRows = 256;         // rows a thread takes at a time
constexpr std::size_t kChunksPerThread = 4;     // in flight: enough that no thread waits
constexpr std::size_t kMaxChunksInFlight = 64;  // bounds the memory rows take, about 8 MB

// Rows read together, and their output once a thread has run them.
struct Chunk {
  std::uint64_t firstRow = 0;
  std::size_t size = 0;
  std::vector<std::vector<std::string>> cells = std::vector<std::vector<std::string>>(kChunkRows);
  std::vector<std::size_t> counts = std::vector<std::size_t>(kChunkRows);
  std::string text;
  RowTally tally;
  bool done = false;
};

void runChunk(BatchOutput& output, Chunk& chunk) {
  chunk.text.clear();
  chunk.tally = {};
  for (std::size_t i = 0; i < chunk.size; ++i)
    output.writeRow(chunk.firstRow + i, chunk.cells[i], chunk.counts[i], chunk.text, chunk.tally);
}

// The threads that run chunks, each with its own BatchOutput; chunks are handed out in
// order and finish in any order.
class Workers {
 public:
  Workers(unsigned count, const BatchColumns& columns, const BatchSettings& settings)
      : count_(count), columns_(columns), settings_(settings) {}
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
      chunk.done = false;
      queue_.push_back(&chunk);
    }
    if (threads_.size() < count_)
      threads_.emplace_back([this] {
        BatchOutput output(settings_.delimiter, settings_.json, columns_);
        work(output);
      });
    ready_.notify_one();
  }

  void waitFor(const Chunk& chunk) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return chunk.done; });
  }

 private:
  void work(BatchOutput& output) {
    for (;;) {
      Chunk* chunk = nullptr;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return closing_ || !queue_.empty(); });
        if (queue_.empty()) return;
        chunk = queue_.front();
        queue_.pop_front();
      }
      runChunk(output, *chunk);
      {
        std::lock_guard lock(mutex_);
        chunk->done = true;
      }
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable ready_, done_;
  std::deque<Chunk*> queue_;
  bool closing_ = false;
  const unsigned count_;
  const BatchColumns& columns_;
  const BatchSettings settings_;
  std::vector<std::thread> threads_;
};

// Fills `chunk` with the next rows; false once the input is done (ended or malformed).
bool readChunk(CsvReader& reader, Chunk& chunk, std::uint64_t firstRow, BatchResult& result) {
  chunk.firstRow = firstRow;
  chunk.size = 0;
  try {
    while (chunk.size < kChunkRows) {
      std::vector<std::string>& cells = chunk.cells[chunk.size];
      if (!reader.next(cells)) return false;
      chunk.counts[chunk.size] = reader.fieldCount();
      ++chunk.size;
      if (result.oddLine != 0) continue;
      for (const std::string& cell : cells)
        if (!isPlainText(cell)) {
          result.oddLine = reader.recordLine();
          result.oddByte = firstEscapedByte(cell);
          break;
        }
    }
  } catch (const CsvError& error) {
    result.malformed = error;
    return false;
  }
  return true;
}

}  // namespace

BatchResult runRows(CsvReader& reader, const BatchColumns& columns, const BatchSettings& settings,
                    const std::function<bool(std::string_view)>& write,
                    const std::function<void(std::uint64_t, std::uint64_t)>& progress) {
  BatchResult result;
  const bool threaded = settings.jobs > 1;
  const std::size_t window =
      threaded ? std::min<std::size_t>(settings.jobs * kChunksPerThread, kMaxChunksInFlight) : 1;
  std::vector<Chunk> chunks(window);
  // The calling thread reads and writes; with one job it also runs the rows.
  std::optional<BatchOutput> inline_;
  std::optional<Workers> workers;
  if (threaded)
    workers.emplace(settings.jobs, columns, settings);
  else
    inline_.emplace(settings.delimiter, settings.json, columns);

  std::size_t oldest = 0, inFlight = 0;
  std::uint64_t nextRow = 1;
  bool more = true;
  while (more || inFlight > 0) {
    if (more && inFlight < window) {
      Chunk& chunk = chunks[(oldest + inFlight) % window];
      more = readChunk(reader, chunk, nextRow, result) && !result.writeFailed;
      if (chunk.size == 0) continue;
      nextRow += chunk.size;
      ++inFlight;
      if (threaded) {
        workers->submit(chunk);
      } else {
        runChunk(*inline_, chunk);
        chunk.done = true;
      }
      continue;
    }
    Chunk& chunk = chunks[oldest];
    if (threaded) workers->waitFor(chunk);
    oldest = (oldest + 1) % window;
    --inFlight;
    if (result.writeFailed) continue;  // the chunks still running are let go
    if (!write(chunk.text)) {
      result.writeFailed = true;
      more = false;
      continue;
    }
    result.tally += chunk.tally;
    progress(result.tally.rows, reader.bytesRead());
  }
  return result;
}

}  // namespace ovra::cli
