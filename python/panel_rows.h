#pragma once
// Rows of calculations over arrays: each row one run on what a fresh panel would be, the
// given values typed as numbers that stand for the shortest texts that read back as them, as
// batch cells would give them. Rows never depend on each other, so any split of them over
// threads gives the same outcome.

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "panel/fields.h"
#include "python/row_table.h"
#include "python/started_panels.h"
#include "python/text_pool.h"
#include "records/batch_row.h"

namespace ovra::python {

// The given values in the order of `RowOutcomes::used`: the names table's order.
std::vector<Field> givenFields();

// One given value's column: a value per row in display units, NaN where the row gives none.
struct GivenColumn {
  Field field;
  std::span<const double> values;
};

// The selection of every row, as codes; a mode of -1 is not given (simple where offered). An
// array of one code holds for every row.
struct RowSelections {
  struct Chosen {
    Function function;
    Formula formula;
    std::optional<Mode> mode;
  };

  std::span<const std::int16_t> function;
  std::span<const std::int16_t> formula;
  std::span<const std::int16_t> mode;

  Chosen of(std::size_t row) const {  // inline: every row asks
    const auto codeOf = [row](std::span<const std::int16_t> codes) {
      return codes[codes.size() == 1 ? 0 : row];
    };
    const std::int16_t modeCode = codeOf(mode);
    return {static_cast<Function>(codeOf(function)), static_cast<Formula>(codeOf(formula)),
            modeCode < 0 ? std::nullopt : std::optional(static_cast<Mode>(modeCode))};
  }
  // The rows whose selections may differ: the longest array's.
  std::size_t rows() const { return std::max({function.size(), formula.size(), mode.size()}); }
};

// What the rows gave, column by column; each row is written by the thread that runs it.
struct RowOutcomes {
  using ResultColumns = std::bitset<records::kResultColumnCount>;

  std::size_t rows = 0;
  ResultColumns held;              // the result columns some row may have
  RowTable<double> results;        // a held result column × rows, NaN where no value
  RowTable<double> used;           // givenFields() × rows, when asked for: the values the run
                                   // used, NaN for a box not shown; else no column
  RowTable<std::int16_t> mode;     // the mode the row ran in, -1 when refused
  RowTable<std::int16_t> formula;  // the formula the row ran with, -1 when refused
  RowTable<const std::string*> comments;  // per row, the comment lines joined by '\n'
  RowTable<const std::string*> errors;    // per row, null without an error
  RowTable<std::int32_t> errorNumbers;    // the engine's error number, or 0

  RowOutcomes(std::size_t rowCount, bool withUsed, ResultColumns heldColumns = ~ResultColumns());
  // Row `row` as a refused row shows it: no values, comments or error.
  void clear(std::size_t row);
  // Result column `column` of row `row`, which must be held.
  void setResult(std::size_t column, std::size_t row, double value);
  // The place of result column `column` among the columns of `results`; -1 when not held.
  int slotOf(std::size_t column) const { return slots_.at(column); }
  // The held column's values; null for a column no row has.
  const double* resultColumn(std::size_t column) const;
  // A pool for the texts of one thread's rows, kept as long as the outcomes.
  TextPool& newPool();

 private:
  std::array<int, records::kResultColumnCount> slots_{};  // of each held column in `results`
  std::mutex poolsGuard_;
  std::deque<TextPool> pools_;
};

// Keeps row `row` of what the panel showed after a run, its texts in `pool`.
void storeOutcome(const RowOutcome& shown, std::size_t row, TextPool& pool, RowOutcomes& out);

// The result columns that rows of these selections may have: those of the output boxes their
// panels show.
RowOutcomes::ResultColumns resultColumnsOf(const RowSelections& selections);

// Runs every row into `out` on `threads` threads. A row without its function's target gets the
// batch's error, as does one the batch would refuse.
void runRows(const RowSelections& selections, std::span<const GivenColumn> given, unsigned threads,
             RowOutcomes& out);

}  // namespace ovra::python
