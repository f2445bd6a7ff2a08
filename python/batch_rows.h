#pragma once
// A batch over a table of cells, with the rules of `ovra-calc batch`: the header names the
// columns (any case; a likely typo of a known name refused), each row names its function,
// an empty cell is a value not given, and every row must give its function's target.

#include <memory>
#include <string>
#include <vector>

#include "python/panel_rows.h"

namespace ovra::python {

// What each column of `header` is: "function", "formula", "mode", "input", "pass" (copied
// to the output) or "dropped" (an earlier batch's output, written anew). Raises
// std::invalid_argument with the batch's message for a header the batch refuses.
std::vector<std::string> batchColumnRoles(const std::vector<std::string>& header);

// Runs every row of `cells` (one vector of cell texts per column of `header`) on `threads`
// threads. A row the batch refuses gets the refusal as its error.
std::shared_ptr<RowOutcomes> runBatch(const std::vector<std::string>& header,
                                      const std::vector<std::vector<std::string>>& cells,
                                      unsigned threads);

}  // namespace ovra::python
