#pragma once
// Runs the rows of a batch on one or more threads and writes their output lines in input
// order. The rows travel in chunks through a fixed window, so memory stays bounded however
// long the file and however many threads; each thread has its own BatchOutput, whose started
// panels keep the rows independent, so the output is the same byte for byte at any number of
// threads.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cli/batch_columns.h"
#include "cli/batch_output.h"
#include "cli/csv_reader.h"

namespace ovra::cli {

struct BatchSettings {
  char delimiter = ',';
  bool json = false;
  unsigned jobs = 1;  // threads that run rows; 1 runs them on the calling thread
};

struct BatchResult {
  RowTally tally;
  std::optional<CsvError> malformed;  // the record the batch stopped at
  bool writeFailed = false;           // the writer refused a line; the batch stopped
  std::uint64_t oddLine = 0;          // first line with bytes that are not UTF-8 text, or 0
  std::string oddByte;                // its first such byte, as \xNN
};

// Reads the rows after the header from `reader`, runs them and hands their output to
// `write` in order (false from it stops the batch); `progress` hears of the rows written
// and the bytes read so far.
BatchResult runRows(CsvReader& reader, const BatchColumns& columns, const BatchSettings& settings,
                    const std::function<bool(std::string_view)>& write,
                    const std::function<void(std::uint64_t, std::uint64_t)>& progress);

}  // namespace ovra::cli
