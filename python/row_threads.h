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
  static constexpr std::size_t kChunkRows = 2048;  // a millisecond or so of rows

  explicit RowChunks(std::size_t rows) : rows_(rows) {}
  // The next chunk [begin, end) no thread has taken yet; false when every row is taken.
  bool next(std::size_t& begin, std::size_t& end);

 private:
  std::size_t rows_;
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
