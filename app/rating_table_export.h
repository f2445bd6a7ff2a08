#pragma once
// The rating table as text: a grid of the captions and texts the dialog shows, as
// tab-separated text and as an HTML table for the clipboard.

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

std::string tabSeparatedText(const TextGrid& grid);
std::string htmlTable(const TextGrid& grid);

}  // namespace ovra
