#pragma once
// Calculation files (.ovra): UTF-8 JSON, documented in docs/calculation-file.md. A file that
// is read is untrusted: it is refused, with its own reason, when it is too large, not JSON,
// incomplete, nested too deeply, holds very long texts, is of a newer format version or its
// values are not what the panel takes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "records/calculation.h"
#include "records/refusal.h"
#include "records/regular_file.h"

namespace ovra::records {

inline constexpr std::string_view kFormatName = "ovra-calculation";
inline constexpr int kFormatVersion = 1;  // the newest version this program reads and writes
inline constexpr std::string_view kFileSuffix = ".ovra";

// Limits on a file being read. A calculation file written by the program is about 1 kB,
// nested two levels deep, its longest text one line of the messages box.
inline constexpr std::size_t kMaxFileBytes = 64 * 1024;
inline constexpr int kMaxDepth = 8;  // objects and arrays within each other
inline constexpr std::size_t kMaxStringBytes = 4096;

// Who saved the file and when, for the reader; opening ignores it.
struct SaveInfo {
  std::string program;   // "ovra-calculator 0.1.0"
  std::string savedAt;   // ISO 8601, UTC
  std::string language;  // ISO 639-1 code of the display language
};

// The file's text for `calculation`, into `content`. Refused, with `content` unchanged, for
// a value the reader would refuse, so that a saved file always opens again: a sewer type
// other than 0 or 1 (the panel keeps whatever whole number was typed there).
std::optional<Refusal> writeCalculationFile(const Calculation& calculation, const SaveInfo& info,
                                            std::string& content);
// The same for a calculation that is known to be savable; raises std::invalid_argument, with
// the refusal's message, for one that is not.
std::string writeCalculationFile(const Calculation& calculation, const SaveInfo& info);

// Reads a file's bytes into `out`; on a refusal `out` is unchanged.
std::optional<Refusal> readCalculationFile(std::string_view bytes, Calculation& out);

// Reads the file at `path` (at most kMaxFileBytes) and then its calculation. What is not a
// regular file (a named pipe, a device, a folder) is refused before anything is read.
std::optional<Refusal> loadCalculationFile(const std::string& path, Calculation& out);

}  // namespace ovra::records
