#include "python/row_threads.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "python/worker_pool.h"

namespace ovra::python {

RowChunks::RowChunks(std::size_t rows, unsigned threads)
    : rows_(rows),
      chunkRows_(
          std::clamp<std::size_t>(rows / (std::max(threads, 1u) * std::size_t{8}), 16, 2048)) {}

bool RowChunks::next(std::size_t& begin, std::size_t& end) {
  begin = taken_.fetch_add(chunkRows_, std::memory_order_relaxed);
  if (begin >= rows_) return false;
  end = std::min(begin + chunkRows_, rows_);
  return true;
}

void shareRows(std::size_t rows, unsigned threads, const std::function<void(RowChunks&)>& work) {
  RowChunks chunks(rows, threads);
  // No thread without a chunk to take.
  const std::size_t count =
      std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(chunks.count(), 1));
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
