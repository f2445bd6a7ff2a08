#include "cli/batch_runner.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "cli/batch_row_numbers.h"
#include "cli/csv_chunker.h"
#include "cli/text_bytes.h"

namespace ovra::cli {
namespace {

constexpr std::size_t kChunksPerThread = 2;          // in flight: enough that no thread waits
constexpr std::size_t kMaxChunksInFlight = 40;       // a chunk's JSON is about half a megabyte
constexpr std::size_t kMaxInputInFlight = 16 << 20;  // bytes of input, for long records

// A piece of the file and, once a thread has run it, its output.
struct Chunk {
  std::uint64_t sequence = 0;  // from 0, in file order
  CsvChunk input;
  std::string text;
  RowTally tally;
  std::optional<CsvError> malformed;
  std::uint64_t oddLine = 0;
  std::string oddByte;
  bool done = false;
};

// What a thread keeps from chunk to chunk: its rows' output and the records of a chunk.
class ChunkRunner {
 public:
  ChunkRunner(const BatchColumns& columns, const BatchSettings& settings, RowNumbers& numbers)
      : delimiter_(settings.delimiter),
        json_(settings.json != JsonForm::None),
        output_(settings.delimiter, settings.json, columns),
        numbers_(numbers) {}

  void run(Chunk& chunk) {
    chunk.text.clear();
    chunk.tally = {};
    chunk.malformed.reset();
    chunk.oddLine = 0;
    const std::size_t rows = parse(chunk);
    if (json_) {
      // Only JSON lines carry row numbers: a count that no chunk asks for would be kept for
      // the whole batch.
      numbers_.count(chunk.sequence, rows);
      runNumbered(chunk, rows);
    } else {  // CSV rows carry no number
      for (std::size_t i = 0; i < rows; ++i)
        output_.writeRow(0, records_[i], counts_[i], chunk.text, chunk.tally);
    }
    for (std::size_t i = 0; i < rows; ++i) release(records_[i]);
  }

 private:
  std::size_t parse(Chunk& chunk) {
    CsvReader reader(chunk.input.bytes, delimiter_, chunk.input.start, chunk.input.endsFile);
    std::size_t rows = 0;
    try {
      for (;; ++rows) {
        if (rows == records_.size()) {
          records_.emplace_back();
          counts_.emplace_back();
        }
        if (!reader.next(records_[rows])) break;
        counts_[rows] = reader.fieldCount();
        if (chunk.oddLine == 0) noteOddBytes(reader, records_[rows], chunk);
      }
    } catch (const CsvError& error) {
      chunk.malformed = error;
    }
    return rows;
  }

  // A JSON line begins with its row's number, known once the chunks before are counted: the
  // lines are written first as row 0, then put together with their numbers.
  void runNumbered(Chunk& chunk, std::size_t rows) {
    static constexpr std::string_view kRowZero = "{\"row\":0,";
    unnumbered_.clear();
    lineStarts_.clear();
    for (std::size_t i = 0; i < rows; ++i) {
      lineStarts_.push_back(unnumbered_.size());
      output_.writeRow(0, records_[i], counts_[i], unnumbered_, chunk.tally);
    }
    lineStarts_.push_back(unnumbered_.size());
    const std::uint64_t firstRow = numbers_.firstRowOf(chunk.sequence);
    chunk.text.reserve(unnumbered_.size() + rows * 8);
    for (std::size_t i = 0; i < rows; ++i) {
      const std::string_view line(unnumbered_.data() + lineStarts_[i],
                                  lineStarts_[i + 1] - lineStarts_[i]);
      chunk.text += "{\"row\":";
      chunk.text += std::to_string(firstRow + i);
      chunk.text += line.substr(kRowZero.size() - 1);
    }
  }

  static void noteOddBytes(const CsvReader& reader, const std::vector<std::string>& cells,
                           Chunk& chunk) {
    const auto odd =
        std::find_if_not(cells.begin(), cells.end(), [](auto& c) { return isPlainText(c); });
    if (odd == cells.end()) return;
    chunk.oddLine = reader.recordLine();
    chunk.oddByte = firstEscapedByte(*odd);
  }

  // A long cell's buffer is let go, so that what a thread keeps stays small.
  static void release(std::vector<std::string>& cells) {
    constexpr std::size_t kKeptCellBytes = 256;
    for (std::string& cell : cells)
      if (cell.capacity() > kKeptCellBytes) std::string().swap(cell);
  }

  char delimiter_;
  bool json_;
  BatchOutput output_;
  RowNumbers& numbers_;
  std::vector<std::vector<std::string>> records_;
  std::vector<std::size_t> counts_;
  std::string unnumbered_;               // a chunk's JSON lines, each as row 0
  std::vector<std::size_t> lineStarts_;  // in `unnumbered_`, and its end
};

// The threads that run chunks; chunks are handed out in order and finish in any order.
class Workers {
 public:
  Workers(unsigned count, const BatchColumns& columns, const BatchSettings& settings,
          RowNumbers& numbers)
      : count_(count), columns_(columns), settings_(settings), numbers_(numbers) {}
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
        ChunkRunner runner(columns_, settings_, numbers_);
        work(runner);
      });
    ready_.notify_one();
  }

  void waitFor(const Chunk& chunk) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return chunk.done; });
  }

 private:
  void work(ChunkRunner& runner) {
    for (;;) {
      Chunk* chunk = nullptr;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return closing_ || !queue_.empty(); });
        if (queue_.empty()) return;
        chunk = queue_.front();
        queue_.pop_front();
      }
      runner.run(*chunk);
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
  RowNumbers& numbers_;
  std::vector<std::thread> threads_;
};

}  // namespace

BatchResult runRows(std::FILE* in, const CsvReader& header, const BatchColumns& columns,
                    const BatchSettings& settings,
                    const std::function<bool(std::string_view)>& write,
                    const std::function<void(std::uint64_t, std::uint64_t)>& progress) {
  BatchResult result;
  CsvChunker chunker(in, header.unparsed(), header.position());
  RowNumbers numbers;
  const bool threaded = settings.jobs > 1;
  const std::size_t window =
      threaded ? std::min<std::size_t>(settings.jobs * kChunksPerThread + 2, kMaxChunksInFlight)
               : 1;
  std::vector<Chunk> chunks(window);
  // The calling thread cuts and writes; with one job it also runs the rows.
  std::optional<ChunkRunner> inline_;
  std::optional<Workers> workers;
  if (threaded)
    workers.emplace(settings.jobs, columns, settings, numbers);
  else
    inline_.emplace(columns, settings, numbers);

  std::size_t oldest = 0, inFlight = 0, inputInFlight = 0;
  std::uint64_t sequence = 0;
  bool more = true, stopped = false;
  while (more || inFlight > 0) {
    if (more && inFlight < window && (inFlight == 0 || inputInFlight < kMaxInputInFlight)) {
      Chunk& chunk = chunks[(oldest + inFlight) % window];
      more = chunker.next(chunk.input);
      if (!more) continue;
      chunk.sequence = sequence++;
      inputInFlight += chunk.input.bytes.size();
      ++inFlight;
      if (threaded) {
        workers->submit(chunk);
      } else {
        inline_->run(chunk);
        chunk.done = true;
      }
      continue;
    }
    Chunk& chunk = chunks[oldest];
    if (threaded) workers->waitFor(chunk);
    oldest = (oldest + 1) % window;
    --inFlight;
    inputInFlight -= chunk.input.bytes.size();
    if (stopped) continue;  // the chunks still running are let go
    if (result.oddLine == 0 && chunk.oddLine != 0) {
      result.oddLine = chunk.oddLine;
      result.oddByte = chunk.oddByte;
    }
    if (!write(chunk.text)) {
      result.writeFailed = true;
      stopped = true;
      more = false;
      continue;
    }
    const std::uint64_t firstRow = result.tally.rows + 1;
    result.tally += chunk.tally;
    progress(result.tally.rows, chunker.bytesRead());
    if (chunk.malformed) {
      result.malformed = chunk.malformed;
      result.malformed->record += firstRow;  // from the chunk's count to the file's
      stopped = true;
      more = false;
    }
  }
  if (!stopped && chunker.readError())
    result.malformed.emplace(CsvError::Fault::ReadFailed, result.tally.rows + 2,
                             chunker.position().line, 0, *chunker.readError());
  return result;
}

}  // namespace ovra::cli
