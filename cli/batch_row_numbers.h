#pragma once
// The number of each chunk's first row, for the threads of a batch that run chunks side by
// side.

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>

namespace ovra::cli {

// Row numbers follow from how many records each earlier chunk holds, which only its parse
// tells. Each chunk tells its count as soon as it is parsed and then asks for its first row,
// by when the chunks before it, handed out first, have been parsed or nearly; a thread the
// system holds back during its parse delays those after it, whose output waits for its own
// in any case.
class RowNumbers {
 public:
  void count(std::uint64_t sequence, std::uint64_t rows) {
    {
      std::lock_guard lock(mutex_);
      counts_[sequence] = rows;
      for (auto next = counts_.begin(); next != counts_.end() && next->first == counted_;
           next = counts_.erase(next)) {
        firstRows_[counted_++] = rowsCounted_ + 1;
        rowsCounted_ += next->second;
      }
    }
    counted_changed_.notify_all();
  }

  std::uint64_t firstRowOf(std::uint64_t sequence) {
    std::unique_lock lock(mutex_);
    counted_changed_.wait(lock, [&] { return counted_ > sequence; });
    const auto first = firstRows_.find(sequence);
    const std::uint64_t row = first->second;
    firstRows_.erase(first);
    return row;
  }

 private:
  std::mutex mutex_;
  std::condition_variable counted_changed_;
  std::map<std::uint64_t, std::uint64_t> counts_;     // by chunk, of chunks not yet counted
  std::map<std::uint64_t, std::uint64_t> firstRows_;  // by chunk, of chunks counted
  std::uint64_t counted_ = 0, rowsCounted_ = 0;
};

}  // namespace ovra::cli
