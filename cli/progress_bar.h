#pragma once
// A progress bar on standard error for a long batch, redrawn a few times a second.

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace ovra::cli {

class ProgressBar {
 public:
  // `totalBytes` is the input's size, 0 when unknown (a pipe): then only rows are counted.
  ProgressBar(std::FILE* terminal, std::uint64_t totalBytes)
      : out_(terminal), totalBytes_(totalBytes) {}

  void update(std::uint64_t rows, std::uint64_t bytesRead);
  // Clears the bar, so that what follows starts on a clean line.
  void finish();

 private:
  void draw(std::uint64_t rows, std::uint64_t bytesRead);

  std::FILE* out_;
  std::uint64_t totalBytes_;
  std::chrono::steady_clock::time_point lastDraw_{};
  int drawnWidth_ = 0;  // characters of the bar on the terminal
};

}  // namespace ovra::cli
