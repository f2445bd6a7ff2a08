#pragma once
// Figures about this process for the start-up measurement, read from /proc.

#include <optional>

namespace ovra {

// Seconds since the kernel started this process; nothing where /proc cannot tell.
// The kernel counts the start in clock ticks, so the figure is good to about 10 ms.
std::optional<double> secondsSinceProcessStart();

// Peak resident memory so far (VmHWM) in MiB; nothing where /proc cannot tell.
std::optional<double> peakResidentMebibytes();

}  // namespace ovra
