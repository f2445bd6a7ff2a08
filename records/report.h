#pragma once
// What a report and the copied table hold, taken from the panel as it is on screen: the
// window's title, the selection, the given values and results with caption and unit, and
// the messages, all in the display language and the panel's number format.

#include <string>
#include <string_view>
#include <vector>

#include "panel/OvraCalculatorCtl.h"

namespace ovra::records {

struct ReportRow {
  std::string caption;  // the panel's caption without its colon
  std::string value;    // the box's text as shown
  std::string unit;     // display unit; empty for a choice

  friend bool operator==(const ReportRow&, const ReportRow&) = default;
};

struct ReportContent {
  std::string title;                 // the window's caption
  std::vector<ReportRow> selection;  // function, formula and mode: heading and choice
  std::string inputsHeading, resultsHeading, messagesHeading;
  std::vector<ReportRow> inputs;                           // the shown input rows, top to bottom
  std::vector<ReportRow> results;                          // the shown output rows, top to bottom
  std::vector<std::string> messages;                       // the lines of the messages box
  std::string quantityHeading, valueHeading, unitHeading;  // column headings
  // Set by the caller for a printed report; the copied table leaves them out.
  std::string dateLine;            // "Date: ..."
  std::string fileLine;            // "File: ...", empty for a calculation not saved
  std::vector<ReportRow> details;  // project, reach, engineer, revision: those given
};

ReportContent reportOf(const OvraCalculatorCtl& panel);

struct ReportFields;
// The report's rows for the fields given in `fields`, captioned in the display language.
std::vector<ReportRow> detailRows(const ReportFields& fields);

// Tab-separated rows for a spreadsheet: the selection, a blank row, the input and result
// rows under their headings, a blank row and the messages, one per row; lines end in "\n".
std::string tableText(const ReportContent& report);

// The same rows as one HTML table, for a word processor.
std::string tableHtml(const ReportContent& report);

// The printed page's text as HTML for a rich-text renderer: title, date and file, the
// selection, the inputs and results, the messages. The window draws the section and the
// curves below it.
std::string reportHtml(const ReportContent& report);

// `text` with &, <, > and " written as HTML entities.
std::string escapeHtml(std::string_view text);

}  // namespace ovra::records
