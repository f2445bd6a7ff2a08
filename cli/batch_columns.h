#pragma once
// The columns of a batch file: which header names mean what, and one row as a request.

#include <string>
#include <vector>

#include "cli/selection.h"

namespace ovra::cli {

class BatchColumns {
 public:
  // What a column of the input is.
  enum class Role {
    Function,
    Formula,
    Mode,
    Input,        // a value typed into the panel
    PassThrough,  // anything else (an id, a manhole name, notes): copied to the output
    Dropped,      // a column an earlier batch wrote (out-*, messages, error): replaced anew
  };
  struct Column {
    std::string name;  // as the header spells it
    Role role;
    const InputField* field = nullptr;  // for an input
  };

  // Names are matched without regard to case. Raises UsageError for a repeated column, a
  // header without a function column, or a name so close to a known one ("diamter") that it
  // is taken for a typo, since passing it through would drop the input silently. A
  // byte-order mark before the first name is dropped. Messages name the file `source`.
  BatchColumns(std::vector<std::string> header, std::string_view source);

  const std::vector<Column>& columns() const { return columns_; }
  // The columns the output repeats, in input order: all but the dropped ones.
  const std::vector<std::size_t>& kept() const { return kept_; }

  // The request of one row: an empty cell is a value not given. Raises UsageError for a
  // row of the wrong length, an unknown function, formula or mode, or an empty target: the
  // value the function solves for (the flow rate for the diameter, filling, slope and
  // roughness, the minimum shear stress for the critical slope) is never taken from a
  // default in a batch. The values are checked by the run.
  CalcRequest request(const std::vector<std::string>& cells, std::size_t cellCount) const;

 private:
  std::vector<Column> columns_;
  std::vector<std::size_t> kept_;
  std::size_t function_ = 0;
  std::size_t formula_ = kNone;
  std::size_t mode_ = kNone;
  std::vector<std::pair<std::size_t, const InputField*>> inputs_;  // column, field

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
};

// The known name `name` is most likely a typo of, or empty. Names of four letters or fewer
// count only a swap of two neighbours, so that "node" stays a column of its own.
std::string_view likelyTypoOf(std::string_view name);

}  // namespace ovra::cli
