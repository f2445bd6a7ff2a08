#pragma once
// A rating table as CSV in the columns and number format of `ovra-calc batch`, so that a
// saved table reads like a batch's output and can be fed back to it.

#include <string>

#include "curves/rating_table.h"

namespace ovra::records {

// The batch's columns: function, formula, mode, the given values, one column per result
// field, messages and error; numbers with a dot and no grouping.
std::string batchCsv(const curves::RatingTable& table);

}  // namespace ovra::records
