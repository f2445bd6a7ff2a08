#pragma once
// Rows split over worker threads: each thread takes one contiguous share of the rows, so
// every row is computed exactly as on one thread and the outcome does not depend on the count.

#include <cstddef>
#include <functional>

namespace ovra::python {

// Calls `work(begin, end)` for `threads` contiguous shares of [0, rows), each on its own
// thread (the calling thread's share on the calling thread). A share that throws makes this
// throw once all have ended.
void splitRows(std::size_t rows, unsigned threads,
               const std::function<void(std::size_t, std::size_t)>& work);

}  // namespace ovra::python
