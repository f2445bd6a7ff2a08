#pragma once
// Rows of calculations for the Python module: each row one run of the panel model on what a
// fresh panel would be, the given values typed as the shortest text that reads back as the
// same double, as a batch cell would give it. Rows never depend on each other, so any split
// of them over threads gives the same outcome.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/panel_driver.h"
#include "panel/fields.h"
#include "python/text_pool.h"

namespace ovra::python {

// One given value's column: a value per row in display units, NaN where the row gives none.
struct GivenColumn {
  std::string_view name;  // the command line's name ("diameter", "sewer-type", ...)
  std::span<const double> values;
};

// The selection of every row: codes, -1 for a mode not given (simple where offered) and
// for a function the row does not name.
struct RowSelections {
  std::span<const std::int16_t> function;
  std::span<const std::int16_t> formula;
  std::span<const std::int16_t> mode;
};

// Names of the result values in the order of `RowOutcomes::results`, as the batch's JSON
// names them ("flow", "wetted-perimeter", ...).
std::vector<std::string_view> resultNames();
// Names of the functions, in the order of their codes ("flow-rate", ...).
std::vector<std::string_view> functionNames();
// Names of the given values, in the order of `RowOutcomes::used`.
std::vector<std::string_view> inputNames();
// The given values that some formula and mode of `function` takes.
std::vector<std::string_view> offeredInputNames(std::int16_t function);
// The given value `function` solves for, which every row must give ("flow", "min-shear");
// none for the flow rate.
std::optional<std::string_view> targetName(std::int16_t function);
// The selection's code for a command-line name; none for an unknown one.
std::optional<std::int16_t> functionCodeOf(std::string_view name);
std::optional<std::int16_t> formulaCodeOf(std::string_view name);
std::optional<std::int16_t> modeCodeOf(std::string_view name);

// What the rows gave, column by column.
struct RowOutcomes {
  std::size_t rows = 0;
  std::vector<double> results;               // resultNames().size() × rows, NaN where no value
  std::vector<double> used;                  // inputNames().size() × rows, when asked for: the
                                             // values the run used, NaN for a box not shown
  std::vector<std::int16_t> mode;            // the mode the row ran in, -1 when refused
  std::vector<std::int16_t> formula;         // the formula the row ran with, -1 when refused
  std::vector<const std::string*> comments;  // per row, the comment lines joined by '\n'
  std::vector<const std::string*> errors;    // per row, null without an error
  std::vector<std::int32_t> errorNumbers;    // the engine's error number, or 0

  RowOutcomes(std::size_t rowCount, bool withUsed);
  // A pool for the texts of one thread's rows, kept as long as the outcomes.
  TextPool& newPool();

 private:
  std::mutex poolsGuard_;
  std::deque<TextPool> pools_;
};

// The refusal of a selection with a set of given values, as the first row with them would
// get it; none when the panel offers the selection and shows a box for every value.
std::optional<std::string> selectionRefusal(std::int16_t function, std::int16_t formula,
                                            std::int16_t mode,
                                            std::span<const std::string_view> given);

// Keeps row `row` of what the panel showed after a run, its texts in `pool`.
void storeOutcome(const cli::CalcOutcome& calc, std::size_t row, TextPool& pool, RowOutcomes& out);

// Runs rows [begin, end) into `out`, on the calling thread.
void runRows(const RowSelections& selections, std::span<const GivenColumn> given, std::size_t begin,
             std::size_t end, RowOutcomes& out);

}  // namespace ovra::python
