/*
 * Draws the bar over itself on one terminal line. Calls to update are thinned by row count and
 * then by time; draw starts with a carriage return and remembers the widest print, which finish
 * then blanks out.
 */
#include "cli/progress_bar.h"

#include <algorithm>
#include <string>

namespace ovra::cli {
namespace {

constexpr std::uint64_t kRowsBetweenClockReads = 1024;
constexpr auto kRedrawInterval = std::chrono::milliseconds(200);
constexpr int kBarWidth = 40;

}  // namespace

void ProgressBar::update(std::uint64_t rows, std::uint64_t bytesRead) {
  if (rows % kRowsBetweenClockReads != 0) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastDraw_ < kRedrawInterval) return;
  lastDraw_ = now;
  draw(rows, bytesRead);
}

void ProgressBar::draw(std::uint64_t rows, std::uint64_t bytesRead) {
  int width = 0;
  if (totalBytes_ == 0) {
    width = std::fprintf(out_, "\r%llu rows", static_cast<unsigned long long>(rows));
  } else {
    // Capped at 1, because a larger share would make the count of dots below negative. Half the
    // bytes read gives 20 marks, 20 dots and 50%.
    const double share = std::min(1.0, static_cast<double>(bytesRead) / totalBytes_);
    const int filled = static_cast<int>(share * kBarWidth);
    width = std::fprintf(out_, "\r[%s%s] %3d%%  %llu rows", std::string(filled, '#').c_str(),
                         std::string(kBarWidth - filled, '.').c_str(),
                         static_cast<int>(share * 100), static_cast<unsigned long long>(rows));
  }
  drawnWidth_ = std::max(drawnWidth_, width);
  std::fflush(out_);
}

void ProgressBar::finish() {
  // A batch too short for a first draw leaves the terminal untouched.
  if (drawnWidth_ == 0) return;
  std::fprintf(out_, "\r%s\r", std::string(static_cast<std::size_t>(drawnWidth_), ' ').c_str());
  std::fflush(out_);
}

}  // namespace ovra::cli
