#include "cli/interrupt_cleanup.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace ovra::cli {
namespace {

// A signal handler can reach only what is already in memory, so the path and the message
// wait in fixed buffers while a batch runs; one batch runs at a time.
char gTemporaryPath[PATH_MAX];
char gMessage[1024];
std::size_t gMessageLength = 0;

// Only async-signal-safe calls: unlink, write, sigaction, raise.
void onSignal(int signal) {
  if (gTemporaryPath[0] != '\0') unlink(gTemporaryPath);
  [[maybe_unused]] const auto written = write(STDERR_FILENO, gMessage, gMessageLength);
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigaction(signal, &fallback, nullptr);
  raise(signal);
}

void copyInto(char* buffer, std::size_t size, const std::string& text) {
  const std::size_t length = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

}  // namespace

InterruptCleanup::InterruptCleanup(const std::string& temporaryPath, const std::string& message) {
  copyInto(gTemporaryPath, sizeof gTemporaryPath, temporaryPath);
  copyInto(gMessage, sizeof gMessage, message);
  gMessageLength = std::strlen(gMessage);
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  for (const int signal : kSignals) sigaddset(&action.sa_mask, signal);
  // A signal ignored on purpose (nohup, a background job) stays ignored.
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], nullptr, &previous_[i]);
    if (previous_[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
  }
}

InterruptCleanup::~InterruptCleanup() { restore(); }

void InterruptCleanup::restore() {
  if (!armed_) return;
  armed_ = false;
  for (std::size_t i = 0; i < std::size(kSignals); ++i)
    sigaction(kSignals[i], &previous_[i], nullptr);
  gTemporaryPath[0] = '\0';
  gMessageLength = 0;
}

// The batch's threads have ended by now, so holding the signals back on this thread holds
// them back for the process.
bool InterruptCleanup::finishWith(const std::function<bool()>& replace) {
  sigset_t held, before;
  sigemptyset(&held);
  for (const int signal : kSignals) sigaddset(&held, signal);
  pthread_sigmask(SIG_BLOCK, &held, &before);
  const bool replaced = replace();
  if (replaced) restore();
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return replaced;
}

}  // namespace ovra::cli
