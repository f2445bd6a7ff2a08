#pragma once
// Where a batch's CSV line takes its fields from after a calculation: the input row whose
// text each kept input column shows, and the column each result row fills. Both follow from
// the selection and the fields of the rows it shows, so they are worked out once for each
// such arrangement (a batch shows a few, row after row) and looked up for every row that
// shows it again.

#include <cstdint>
#include <vector>

#include "cli/batch_columns.h"
#include "cli/panel_driver.h"

namespace ovra::cli {

class CsvPlaces {
 public:
  static constexpr int kCell = -1;  // the column shows its cell as it is

  explicit CsvPlaces(const BatchColumns& columns) : columns_(columns) {}

  // Makes the places those of `calc`'s arrangement: its selection's function and mode and
  // the fields of its rows.
  void follow(const CalcOutcome& calc);

  // The input row of `calc` whose text kept column `kept` shows, or kCell.
  int inputRow(std::size_t kept) const { return current().inputRows[kept]; }
  // The result column (from 0) that result row `row` fills.
  std::size_t resultColumn(std::size_t row) const { return current().resultColumns[row]; }

 private:
  struct Arrangement {
    std::int16_t function = 0, mode = 0;
    std::vector<std::int16_t> inputFields, resultFields;  // what the places were built for
    std::vector<int> inputRows;                           // per kept column
    std::vector<std::size_t> resultColumns;               // per result row
  };
  static constexpr std::size_t kKept = 32;  // far more than the selections a batch offers

  static bool isArrangementOf(const Arrangement& arrangement, const CalcOutcome& calc);
  void build(Arrangement& arrangement, const CalcOutcome& calc) const;
  const Arrangement& current() const { return arrangements_[current_]; }

  const BatchColumns& columns_;
  std::vector<Arrangement> arrangements_;
  std::size_t current_ = 0, next_ = 0;  // next_: the one to replace once kKept are kept
};

}  // namespace ovra::cli
