#pragma once
// A batch stopped by a signal (Ctrl-C, a kill, a closed terminal) must not leave a
// half-written file behind that looks complete. While an InterruptCleanup lives, SIGINT,
// SIGTERM and SIGHUP remove the temporary output file, say so on standard error and end the
// process by the same signal, as it would have ended without the handler.

#include <csignal>
#include <functional>
#include <string>

namespace ovra::cli {

class InterruptCleanup {
 public:
  // `temporaryPath` may be empty (standard output: nothing to remove); `message` is written
  // as it stands, line break included.
  InterruptCleanup(const std::string& temporaryPath, const std::string& message);
  ~InterruptCleanup();  // puts back the handlers there were
  // Runs `replace`, the step that puts the new output in the old one's place, with the
  // signals held back. Once it has succeeded the old output is gone, so the cleanup's duty
  // ends there: the handlers there were are put back before a held signal is let through.
  bool finishWith(const std::function<bool()>& replace);
  InterruptCleanup(const InterruptCleanup&) = delete;
  InterruptCleanup& operator=(const InterruptCleanup&) = delete;

 private:
  void restore();

  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
  struct sigaction previous_[std::size(kSignals)];
  bool armed_ = true;
};

}  // namespace ovra::cli
