#pragma once
// Where a batch's CSV line takes its fields from after a calculation: the input row whose
// text each kept input column shows, and the column each result row fills. Both follow from
// the selection and the fields of the rows it shows, so they are worked out once for each
// such arrangement and looked up for every row that shows it again.

#include <cstdint>
#include <vector>

#include "cli/batch_columns.h"
#include "cli/panel_driver.h"

namespace ovra::cli {

class CsvPlaces {
 public:
  static constexpr int kCell = -1;  // the column shows its cell as it is

  explicit CsvPlaces(const BatchColumns& columns) : columns_(columns) {}

  // Brings the places up to date for `calc`: rebuilt when its selection's function or mode,
  // or the fields of its rows, differ from the last.
  void follow(const CalcOutcome& calc);

  // The input row of `calc` whose text kept column `kept` shows, or kCell.
  int inputRow(std::size_t kept) const { return inputRows_[kept]; }
  // The result column (from 0) that result row `row` fills.
  std::size_t resultColumn(std::size_t row) const { return resultColumns_[row]; }

 private:
  bool sameArrangement(const CalcOutcome& calc) const;

  const BatchColumns& columns_;
  bool built_ = false;
  std::int16_t function_ = 0, mode_ = 0;
  std::vector<std::int16_t> inputFields_, resultFields_;  // what the places were built for
  std::vector<int> inputRows_;                            // per kept column
  std::vector<std::size_t> resultColumns_;                // per result row
};

}  // namespace ovra::cli
