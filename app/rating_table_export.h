#pragma once
// The rating table as text: a grid of the captions and texts the dialog shows, as
// tab-separated text and as an HTML table for the clipboard, and as CSV in the columns and
// number format of `ovra-calc batch`, so a saved table reads like a batch's output.

#include <string>
#include <vector>

#include "curves/rating_table.h"

namespace ovra {

struct TextGrid {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

// The table as the dialog shows it: the given values, the results and the messages, under
// the panel's captions and `messagesCaption`.
TextGrid ratingTableGrid(const curves::RatingTable& table, const std::string& messagesCaption);

// A caption without the colon that ends it on the panel: "Flow rate (l/s)".
std::string columnCaption(const std::string& panelCaption);

std::string tabSeparatedText(const TextGrid& grid);
std::string htmlTable(const TextGrid& grid);

// The batch's columns: function, formula, mode, the given values, one column per result
// field, messages and error; numbers with a dot and no grouping.
std::string batchCsv(const curves::RatingTable& table);

}  // namespace ovra
