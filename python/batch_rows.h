#pragma once
// The rows of a table run as a batch runs the rows of a CSV file: each row names its
// function, formula and mode by the command line's names in any case, an empty cell is a value
// not given, every row must give its function's target, and a row the batch refuses gets the
// refusal as its error.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "python/panel_rows.h"

namespace ovra::python {

struct BatchCells {
  std::vector<std::string> function, formula, mode;               // empty vectors: no such column
  std::vector<std::pair<Field, std::vector<std::string>>> given;  // a column per given value
};

// Runs every row on `threads` threads; every column holds `rows` cells.
std::shared_ptr<RowOutcomes> runBatch(const BatchCells& cells, std::size_t rows, unsigned threads);

}  // namespace ovra::python
