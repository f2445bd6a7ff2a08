#pragma once
// The output of a batch row: the input cells again (the values a calculation used in its
// input columns), every result field, the comments and the error; as a CSV line or as one
// JSON object per line. Each row runs on what a fresh panel would be: a copy of one started
// for its selection, so rows never depend on each other and any number of writers can run
// rows side by side, each with its own BatchOutput.

#include <cstdint>
#include <string>
#include <vector>

#include "cli/batch_columns.h"
#include "cli/comment_sets.h"
#include "cli/csv_places.h"
#include "cli/json_row_parts.h"
#include "cli/panel_driver.h"
#include "records/csv_writer.h"

namespace ovra::cli {

namespace json {
class Writer;
}

// The form of a batch's output: CSV, or one JSON object per line with a label, unit, text
// and value per input and result, or the compact JSON without labels and units.
enum class JsonForm { None, Full, Compact };

// How the rows of a batch came out.
struct RowTally {
  std::uint64_t rows = 0;
  std::uint64_t withResults = 0;   // the calculation ran to the end
  std::uint64_t withError = 0;     // refused, or the calculation reported an error
  std::uint64_t withWarnings = 0;  // among those with results, the comments hold a warning

  RowTally& operator+=(const RowTally& other);
};

class BatchOutput {
 public:
  BatchOutput(char delimiter, JsonForm json, const BatchColumns& columns);

  // The CSV header line; empty for JSON lines, which have none.
  std::string header() const;

  // Runs the row numbered `row` (from 1) and appends its output line to `out`.
  void writeRow(std::uint64_t row, const std::vector<std::string>& cells, std::size_t cellCount,
                std::string& out, RowTally& tally);

 private:
  void writeJson(std::uint64_t row, const std::vector<std::string>& cells, std::string& out);
  // The JSON of a row in parts; `parts` are its selection's, none for a refused row.
  void writeJsonStart(std::uint64_t row, const std::vector<std::string>& cells,
                      const JsonRowParts::Selection* parts, json::Writer& line);
  void writeFullRows(const JsonRowParts::Selection* parts, json::Writer& line);
  void writeCompactRows(const JsonRowParts::Selection* parts, json::Writer& line);
  void writeJsonEnd(json::Writer& line);
  void writeCsv(const std::vector<std::string>& cells, std::string& out);
  std::string_view usedValue(std::size_t kept, std::string_view cell) const;
  std::string_view shown(std::size_t column, std::string_view cell);

  JsonForm json_;
  const BatchColumns& columns_;
  records::CsvWriter csv_;
  StartedPanels panels_;
  JsonRowParts jsonParts_;  // what JSON lines repeat, built once
  CsvPlaces csvPlaces_;     // where CSV fields come from, worked out once
  CommentSets csvComments_;
  // The row's outcome, reused from row to row so that a steady batch allocates next to
  // nothing.
  bool calculated_ = false;  // false when the row was refused
  CalcRequest request_;
  CalcOutcome calc_;
  std::string error_;  // the refusal or the run's error; empty without one
  std::vector<std::string_view> fields_;
  std::vector<std::string> escaped_;  // per column, a cell that is not plain text, escaped
  std::size_t lastLineBytes_ = 0;     // of the last JSON line
};

}  // namespace ovra::cli
