#pragma once
// The pieces of a batch's JSON lines that repeat from row to row: member names, the escaped
// names, labels and units of a selection's rows, the comments of a run. A writer builds each
// once and copies it into every line, so a row costs little more than its numbers; each piece
// is checked against what it was built from, so a line is the same as if written afresh.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_columns.h"
#include "cli/comment_sets.h"
#include "cli/panel_driver.h"

namespace ovra::cli {

enum class JsonForm;

class JsonRowParts {
 public:
  // The start of one input or result row's JSON: in the full form `{"name":…,"label":…,
  // "unit":…,"text":`, in the compact form `"name":`.
  struct Row {
    std::int16_t fieldId = 0;
    std::string label;  // the caption it was built with (full form only)
    std::string start;
  };

  // The pieces of one selection's lines.
  struct Selection {
    std::int16_t function = 0, formula = 0, mode = 0;
    std::string members;  // `"function":"…","formula":"…","mode":"…",`
    std::vector<Row> inputs, results;
  };

  JsonRowParts(JsonForm form, const BatchColumns& columns);

  // `"input":{"name":` for the first kept column, `,"name":` for the others.
  const std::string& cellKey(std::size_t kept) const { return cellKeys_[kept]; }

  // The pieces for the rows `calc` shows, in its order; those that differ are built anew.
  const Selection& of(const CalcOutcome& calc);

  // `"comments":[…],` for the message lines of a run.
  const std::string& comments(const std::string& messages) { return comments_.of(messages); }

 private:
  Selection& selectionOf(const CalcOutcome& calc);
  void match(std::vector<Row>& parts, const std::vector<ShownRow>& rows, bool inputs,
             std::int16_t function);
  std::string rowStart(std::string_view name, std::string_view label, std::string_view unit) const;

  JsonForm form_;
  std::vector<std::string> cellKeys_;
  std::vector<Selection> selections_;
  std::size_t lastSelection_ = 0;
  CommentSets comments_;
};

}  // namespace ovra::cli
