#pragma once
// Rows shared out over worker threads in chunks taken in turn, so that a thread slowed down by
// other work on the machine takes fewer of them. Every row is computed as on one thread, on
// whichever thread takes it, so the outcome does not depend on the count.

#include <atomic>
#include <cstddef>
#include <functional>

namespace ovra::python {

// The chunks of rows [0, rows) that the threads take.
class RowChunks {
 public:
  // Chunks of at most 2,048 rows, a millisecond or two of work, and at least eight for each
  // of `threads`, down to 16 rows: a few rows each when a call has few. Towards the end the
  // chunks shrink with the rows left, so that the threads end close together.
  RowChunks(std::size_t rows, unsigned threads);
  // The next chunk [begin, end) no thread has taken yet; false when every row is taken.
  bool next(std::size_t& begin, std::size_t& end);
  // The most chunks there are for the threads to take.
  std::size_t count() const { return (rows_ + kLeastRows - 1) / kLeastRows; }

 private:
  static constexpr std::size_t kLeastRows = 16;

  std::size_t rows_;
  std::size_t threads_;
  std::size_t chunkRows_;
  std::atomic<std::size_t> taken_{0};
};

// Calls `work` once on each of `threads` threads (one of them the calling thread), which
// takes chunks of `rows` until none is left; per-thread state lives in `work`. Work that
// throws makes this throw once every thread has ended.
void shareRows(std::size_t rows, unsigned threads, const std::function<void(RowChunks&)>& work);

// The same for work without per-thread state: `work(begin, end)` for each chunk.
void splitRows(std::size_t rows, unsigned threads,
               const std::function<void(std::size_t, std::size_t)>& work);

}  // namespace ovra::python
