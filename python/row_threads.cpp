#include "python/row_threads.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace ovra::python {

void splitRows(std::size_t rows, unsigned threads,
               const std::function<void(std::size_t, std::size_t)>& work) {
  const std::size_t shares = std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(rows, 1));
  std::vector<std::exception_ptr> failures(shares);
  const auto share = [&](std::size_t i) {
    try {
      work(rows * i / shares, rows * (i + 1) / shares);
    } catch (...) {
      failures[i] = std::current_exception();
    }
  };
  std::vector<std::thread> workers;
  for (std::size_t i = 1; i < shares; ++i) workers.emplace_back(share, i);
  share(0);
  for (std::thread& worker : workers) worker.join();
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

}  // namespace ovra::python
