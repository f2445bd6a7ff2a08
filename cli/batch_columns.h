#pragma once
// The columns of a batch file: which header names mean what, and one row as a request.

#include <string>
#include <string_view>
#include <vector>

#include "cli/selection.h"
#include "records/batch_header.h"

namespace ovra::cli {

// Which columns that are not the calculation's the user asked to keep: --keep, in any case,
// and --keep-unknown for every such column.
using KeptColumns = records::KeptColumns;

class BatchColumns {
 public:
  using Role = records::ColumnRole;

  struct Column {
    std::string name;  // as the header spells it
    Role role;
    const InputField* field = nullptr;  // for an input
  };

  // Reads the header by the batch's rules (records/batch_header.h); raises UsageError for a
  // header they refuse, naming the file `source`.
  BatchColumns(std::vector<std::string> header, std::string_view source,
               const KeptColumns& kept = {});

  const std::vector<Column>& columns() const { return columns_; }
  // The columns the output repeats, in input order: all but the dropped ones.
  const std::vector<std::size_t>& kept() const { return kept_; }
  // The names of the pass-through columns, for the user to see what is copied unread.
  std::vector<std::string_view> passedThrough() const;

  // The request of one row: an empty cell is a value not given. Raises UsageError for a
  // row of the wrong length, an unknown function, formula or mode, or an empty target: the
  // value the function solves for (the flow rate for the diameter, filling, slope and
  // roughness, the minimum shear stress for the critical slope) is never taken from a
  // default in a batch. The values are checked by the run. Written into `request`, whose
  // buffers a batch reuses from row to row.
  void request(const std::vector<std::string>& cells, std::size_t cellCount,
               CalcRequest& request) const;

 private:
  std::vector<Column> columns_;
  std::vector<std::size_t> kept_;
  std::size_t function_ = 0;
  std::size_t formula_ = kNone;
  std::size_t mode_ = kNone;
  std::vector<std::pair<std::size_t, const InputField*>> inputs_;  // column, field

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
};

}  // namespace ovra::cli
