/*
 * Shares rows through one atomic counter: each thread moves it forward by a chunk and owns the
 * rows it passed. shareRows runs the work on the threads and collects their exceptions, and
 * splitRows wraps it for work without state.
 */
#include "python/row_threads.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "python/worker_pool.h"

namespace ovra::python {

// 10,000 rows on 4 threads give chunks of at most 10,000 / 32 = 312.
RowChunks::RowChunks(std::size_t rows, unsigned threads)
    : rows_(rows),
      threads_(std::max(threads, 1u)),
      chunkRows_(std::clamp<std::size_t>(rows / (threads_ * 8), kLeastRows, 2048)) {}

bool RowChunks::next(std::size_t& begin, std::size_t& end) {
  begin = taken_.load(std::memory_order_relaxed);
  std::size_t size = 0;
  // A failed exchange reloads `begin`, so the size is worked out anew.
  do {
    if (begin >= rows_) return false;
    // a quarter of each thread's share of the rows left
    size = std::clamp<std::size_t>((rows_ - begin) / (threads_ * 4), kLeastRows, chunkRows_);
  } while (!taken_.compare_exchange_weak(begin, begin + size, std::memory_order_relaxed));
  // The counter may pass the end: with 10 rows left it moves by 16.
  end = std::min(begin + size, rows_);
  return true;
}

void shareRows(std::size_t rows, unsigned threads, const std::function<void(RowChunks&)>& work) {
  RowChunks chunks(rows, threads);
  // No thread without a chunk to take.
  const std::size_t count =
      std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(chunks.count(), 1));
  // One slot per thread needs no lock.
  std::vector<std::exception_ptr> failures(count);
  runTogether(static_cast<unsigned>(count), [&](unsigned part) {
    try {
      work(chunks);
    } catch (...) {
      failures[part] = std::current_exception();
    }
  });
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

void splitRows(std::size_t rows, unsigned threads,
               const std::function<void(std::size_t, std::size_t)>& work) {
  shareRows(rows, threads, [&work](RowChunks& chunks) {
    std::size_t begin = 0, end = 0;
    while (chunks.next(begin, end)) work(begin, end);
  });
}

}  // namespace ovra::python
