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

  struct RowOutcome {
    std::optional<CalcOutcome> calc;  // none when the row was refused
    std::string error;                // the refusal or the run's error; empty without one
  };

 private:
  void writeJson(const RowOutcome& row, const std::vector<std::string>& cells);
  void writeCsv(const RowOutcome& row, const std::vector<std::string>& cells);

  std::ostream& out_;
  bool json_;
  const BatchColumns& columns_;
  CsvWriter csv_;
  StartedPanels panels_;
  std::uint64_t rows_ = 0;
};

}  // namespace ovra::cli
