#pragma once
// The columns of a batch file: which header names mean what, and one row as a request.

#include <string>
#include <vector>

#include "cli/selection.h"

namespace ovra::cli {

class BatchColumns {
 public:
  // Raises UsageError for an unknown or repeated column name, or a header without a
  // function column. A byte-order mark before the first name is dropped.
  explicit BatchColumns(std::vector<std::string> header);

  const std::vector<std::string>& names() const { return names_; }

  // The request of one row: an empty cell is a value not given. Raises UsageError for a
  // row of the wrong length or an unknown function, formula or mode; the values are
  // checked by the run.
  CalcRequest request(const std::vector<std::string>& cells, std::size_t cellCount) const;

 private:
  std::vector<std::string> names_;
  std::size_t function_ = 0;
  std::size_t formula_ = kNone;
  std::size_t mode_ = kNone;
  std::vector<std::pair<std::size_t, const InputField*>> inputs_;  // column, field

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
};

// Names of the columns a batch adds after the input columns: one per result field
// ("out-flow", ...), then "messages" and "error".
std::vector<std::string> resultColumnNames();

}  // namespace ovra::cli
