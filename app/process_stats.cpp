#include "app/process_stats.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace ovra {
namespace {

constexpr int kStartTimeField = 22;    // of /proc/<pid>/stat, counted from 1
constexpr int kFieldsBeforeState = 2;  // pid and (comm), which may hold blanks

}  // namespace

std::optional<double> secondsSinceProcessStart() {
  std::ifstream file("/proc/self/stat");
  std::string stat;
  if (!std::getline(file, stat)) return std::nullopt;
  const auto commEnd = stat.rfind(')');
  if (commEnd == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(commEnd + 1));
  std::string field;
  for (int i = kFieldsBeforeState; i < kStartTimeField && fields >> field; ++i) {
  }
  if (!fields) return std::nullopt;
  const double ticksPerSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
  timespec now{};
  // The start time is counted on the boot-time clock, which runs on during suspend.
  if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  const double start = std::stod(field) / ticksPerSecond;
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - start;
}

std::optional<double> peakResidentMebibytes() {
  std::ifstream file("/proc/self/status");
  std::string key;
  while (file >> key) {
    if (key == "VmHWM:") {
      double kibibytes = 0;
      if (file >> kibibytes) return kibibytes / 1024;
      return std::nullopt;
    }
    file.ignore(4096, '\n');
  }
  return std::nullopt;
}

}  // namespace ovra
