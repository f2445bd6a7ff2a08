#pragma once
// Runs the rows of a batch on one or more threads and writes their output in input order.
// The calling thread only cuts the file into chunks of whole records; the threads parse,
// run and format a chunk each, and write what is due. The chunks in flight are bounded in
// number and in bytes, so memory stays bounded however long the file, however long its
// records and however many threads; each thread has its own BatchOutput, whose panels keep
// the rows independent, so the output is the same byte for byte at any number of threads.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/batch_columns.h"
#include "cli/batch_output.h"
#include "cli/csv_reader.h"

namespace ovra::cli {

struct BatchSettings {
  char delimiter = ',';
  JsonForm json = JsonForm::None;
  unsigned jobs = 1;  // threads that run rows; 1 runs them on the calling thread
};

struct BatchResult {
  RowTally tally;
  std::optional<CsvError> malformed;  // the record the batch stopped at
  bool writeFailed = false;           // the writer refused a line; the batch stopped
  std::uint64_t oddLine = 0;          // first line with bytes that are not UTF-8 text, or 0
  std::string oddByte;                // its first such byte, as \xNN
};

// Takes pieces of output to be written one after the other; false when they could not be.
using WriteRows = std::function<bool(std::span<const std::string_view>)>;

// Reads the rows of `in` that follow the header `header` has read, runs them and hands
// their output to `write` in order, from one thread at a time though not always the same
// (false from it stops the batch); `progress`, called the same way, hears of the rows
// written and how far into the file they reach.
BatchResult runRows(std::FILE* in, const CsvReader& header, const BatchColumns& columns,
                    const BatchSettings& settings, const WriteRows& write,
                    const std::function<void(std::uint64_t, std::uint64_t)>& progress);

}  // namespace ovra::cli
