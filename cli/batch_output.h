#pragma once
// The output of a batch: per input row, the input cells again, every result field, the
// comments and the error; as CSV or as one JSON object per line. Each row runs on what a
// fresh panel would be: a copy of one started for its selection.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/batch_columns.h"
#include "cli/csv_writer.h"
#include "cli/panel_driver.h"

namespace ovra::cli {

class BatchOutput {
 public:
  // Writes the CSV header at once; JSON lines have none.
  BatchOutput(std::ostream& out, char delimiter, bool json, const BatchColumns& columns);

  // Runs the row and writes its output row; false when the row has an error.
  bool writeRow(const std::vector<std::string>& cells, std::size_t cellCount);
  std::uint64_t rows() const { return rows_; }

 private:
  void writeJson(const std::vector<std::string>& cells);
  void writeCsv(const std::vector<std::string>& cells);

  std::ostream& out_;
  bool json_;
  const BatchColumns& columns_;
  CsvWriter csv_;
  StartedPanels panels_;
  std::uint64_t rows_ = 0;
  // The row's outcome, reused from row to row so that a steady batch allocates next to
  // nothing.
  bool calculated_ = false;  // false when the row was refused
  CalcOutcome calc_;
  std::string error_;  // the refusal or the run's error; empty without one
  std::string comments_;
  std::vector<std::string_view> fields_;
};

}  // namespace ovra::cli
