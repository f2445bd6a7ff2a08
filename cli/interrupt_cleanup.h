#pragma once
// A batch stopped by a signal (Ctrl-C, a kill, a closed terminal) must not leave a
// half-written file behind that looks complete. While an InterruptCleanup lives, SIGINT,
// SIGTERM and SIGHUP remove the temporary output file, say so on standard error and end the
// process by the same signal, as it would have ended without the handler.

#include <csignal>
#include <string>

namespace ovra::cli {

class InterruptCleanup {
 public:
  // `temporaryPath` may be empty (standard output: nothing to remove); `message` is written
  // as it stands, line break included.
  InterruptCleanup(const std::string& temporaryPath, const std::string& message);
  ~InterruptCleanup();  // puts back the handlers there were
  InterruptCleanup(const InterruptCleanup&) = delete;
  InterruptCleanup& operator=(const InterruptCleanup&) = delete;

 private:
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
  struct sigaction previous_[std::size(kSignals)];
};

}  // namespace ovra::cli
