#pragma once
// The header of a batch table, read by the same rules whether it is the first line of a CSV
// file or the column names of a data frame. Names are matched without regard to case or the
// blanks around them. A name that is not the calculation's is refused with the known column it
// most likely means, since passing it through would compute every row from a default, unless
// the user keeps it; a result column's name is taken only within the whole set of them that an
// earlier batch wrote, whose result columns are then written anew.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "panel/fields.h"

namespace ovra::records {

// Which columns that are not the calculation's the user asked to keep.
struct KeptColumns {
  std::vector<std::string> names;  // in any case, blanks around them ignored
  bool unknown = false;            // every such column
};

// What a column of the input is.
enum class ColumnRole {
  Function,
  Formula,
  Mode,
  Input,        // a value typed into the panel
  PassThrough,  // a column the user keeps (an id, a manhole name, notes): copied as it is
  Dropped,      // a column an earlier batch wrote (out-*, messages, error): replaced anew
};

struct HeaderColumn {
  std::string name;  // without the blanks around it; a kept column's as the header spells it
  ColumnRole role = ColumnRole::PassThrough;
  Field field = Field::Diameter;  // for an input
};

// Why a header is refused.
struct HeaderRefusal {
  enum class Reason {
    KeptColumnMissing,  // `name`, as the keep list spells it, is not in the header
    RepeatedColumn,     // `name`, lower-cased, is in the header more than once
    ResultColumnName,   // `name` is a result column's outside the whole set of them
    UnknownColumn,      // `name` is not the calculation's and not kept; `nearest` it may mean
    NoFunctionColumn,
  };
  Reason reason = Reason::NoFunctionColumn;
  std::string name;
  std::string_view nearest;
};

// The columns of `header`, into `columns`; a byte-order mark before the first name is dropped
// from `header` too. Checked in this order: the kept names, then column by column, then the
// function column.
std::optional<HeaderRefusal> readBatchHeader(std::vector<std::string>& header,
                                             const KeptColumns& kept,
                                             std::vector<HeaderColumn>& columns);

// `text` without the blanks (spaces, tabs) around it.
std::string_view trimmedBlanks(std::string_view text);

}  // namespace ovra::records
