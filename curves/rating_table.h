#pragma once
// A rating table: one given value of the panel's selection varied over a range, each value
// calculated as its own run of the panel model on a fresh panel with the same selection and
// the other given values, as the batch runs its rows. So every row holds the numbers the
// window shows for those values, and a row that fails holds its message while the rest go on.

#include <cstdint>
#include <string>
#include <vector>

#include "panel/OvraCalculatorCtl.h"
#include "panel/fields.h"

namespace ovra::curves {

// The most rows one table may have.
inline constexpr int kMaxRatingRows = 10000;

// One given value: the input box's field id, its caption and its text in the user's format.
struct GivenValue {
  std::int16_t fieldId = 0;
  std::string caption;
  std::string text;
};

// The panel's selection and the given values that its run reads, in row order.
struct RatingSelection {
  Function function = Function::FlowRate;
  Formula formula = Formula::PrandtlColebrook;
  Mode mode = Mode::Simple;
  NumberLocale locale;
  std::vector<GivenValue> given;
};

// The selection and given values the window's panel shows now. The viscosity of a critical
// slope in simple mode is left out: that run takes the default instead.
RatingSelection ratingSelection(const OvraCalculatorCtl& panel);

// From, to and step of the varied value, in its display unit.
struct RatingRange {
  double from = 0;
  double to = 0;
  double step = 0;
};

enum class RangeProblem { None, StepNotPositive, ToBelowFrom, TooManyRows };

// Why `range` cannot make a table, and how many rows it makes (for TooManyRows, how many it
// would make, at least kMaxRatingRows + 1).
struct RangeCheck {
  RangeProblem problem = RangeProblem::None;
  double rows = 0;
};
RangeCheck checkRange(const RatingRange& range);

// One row: the texts of the shown input and output boxes after its run, the messages box
// and whether the run failed.
struct RatingRow {
  std::vector<std::string> inputs;   // the given values as typed, in the order of `given`
  std::vector<std::string> results;  // in the order of RatingTable::results
  std::string messages;              // comments, or the error's description
  bool failed = false;
};

struct RatingTable {
  RatingSelection selection;
  std::size_t varied = 0;                   // index into selection.given of the value that varies
  std::vector<std::int16_t> resultFields;   // the shown output rows' field ids
  std::vector<std::string> resultCaptions;  // and their captions
  std::vector<RatingRow> rows;
};

// The table for `range` of given value `varied` (an index into selection.given). The range
// must pass checkRange; raises std::invalid_argument otherwise.
RatingTable ratingTable(const RatingSelection& selection, std::size_t varied,
                        const RatingRange& range);

}  // namespace ovra::curves
