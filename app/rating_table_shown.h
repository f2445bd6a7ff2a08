#pragma once
// The rating table as the dialog shows and copies it: the varied value first, then the
// results, then the other given values and the messages; a caption that both a given value
// and a result carry (the flow rate of a solver run) told apart by its column's heading;
// given values in the pattern of the panel's box for that quantity. The CSV keeps the batch's
// columns instead.

#include <string>

#include "app/rating_table_export.h"
#include "curves/rating_table.h"

namespace ovra {

// `grid` is ratingTableGrid of `table`; `inputs` and `results` are the panel's headings of
// its two columns, which mark a caption shown twice.
struct ShownRatingTable {
  TextGrid shown;  // as displayed and copied
  TextGrid full;   // the same cells as typed, for the tooltips
};

ShownRatingTable shownRatingTable(const curves::RatingTable& table, const TextGrid& grid,
                                  const std::string& inputs, const std::string& results);

// A value of the box of `fieldId` as the panel's output box of that quantity shows it, in
// `locale`: 39.9 for 39.8908253296806 l/s. `text` itself where the pattern would only add
// zeros (0.5 mm), where its rounding would change the value by more than half a per cent,
// where the quantity has no pattern or `text` is no number.
std::string asShownByThePanel(std::int16_t fieldId, const std::string& text,
                              const NumberLocale& locale);

}  // namespace ovra
