/*
 * Copies what the panel shows into a ReportContent and renders that as tab-separated text, as one
 * HTML table or as a whole HTML page. The renderers read only this copy, so later changes to the
 * panel do not reach them. Captions, values and messages are stored as plain text and treated on
 * output: the text form flattens tabs and line breaks, the HTML forms escape markup. For a printed
 * page the caller fills in the date, file and detail rows between reportOf and reportHtml.
 */
#include "records/report.h"

#include "records/calculation.h"
#include "records/record_fields.h"
#include "texts/catalogue_ids.h"
#include "texts/record_texts.h"
#include "texts/texts.h"

namespace ovra::records {
namespace {

// A box's unit from the field it holds; none for a box without a field.
std::string unitOf(std::optional<Field> field) {
  // An id that maps to no field arrives here as an empty optional and leaves the unit blank
  // instead of reaching fieldSpec.
  return field ? std::string(fieldSpec(*field).unit) : std::string();
}

// A choice's heading and the caption of its chosen option.
ReportRow choiceRow(const Label& heading, const Label& chosen) {
  return {bareCaption(heading.caption), chosen.caption, {}};
}

// A cell's text on one line: tabs and line breaks would split the spreadsheet's rows.
std::string cell(std::string_view text) {
  std::string out(text);
  // One byte is replaced by one space, so "\r\n" becomes two spaces. UTF-8 letters are untouched,
  // as none of their bytes equals a control character.
  for (char& c : out)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return out;
}

// A row without a unit ends after two cells: a choice gives caption and value, a measured value
// gives caption, value and unit.
void appendRow(std::string& out, const ReportRow& row) {
  out += cell(row.caption) + '\t' + cell(row.value);
  if (!row.unit.empty()) out += '\t' + cell(row.unit);
  out += '\n';
}

// Unlike the text form, a blank unit still gets its cell, so that each row has the three columns
// the headings span.
void appendHtmlRows(std::string& out, const std::vector<ReportRow>& rows) {
  for (const ReportRow& row : rows)
    out += "<tr><td>" + escapeHtml(row.caption) + "</td><td align=\"right\">" +
           escapeHtml(row.value) + "</td><td>" + escapeHtml(row.unit) + "</td></tr>\n";
}

// Adds to a table the caller has already opened; the heading is a row of that table.
void appendHtmlSection(std::string& out, const std::string& heading,
                       const std::vector<ReportRow>& rows) {
  out += "<tr><th colspan=\"3\" align=\"left\">" + escapeHtml(heading) + "</th></tr>\n";
  appendHtmlRows(out, rows);
}

// Writes a complete table of its own. `r` provides the column headings only; the rows to print
// come in `rows`.
void appendValueTable(std::string& out, const ReportContent& r, const std::string& heading,
                      const std::vector<ReportRow>& rows) {
  out += "<h3>" + escapeHtml(heading) + "</h3>\n";
  out += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"98%\">\n";
  out += "<tr><th align=\"left\" width=\"60%\">" + escapeHtml(r.quantityHeading) +
         "</th><th align=\"right\" width=\"25%\">" + escapeHtml(r.valueHeading) +
         "</th><th align=\"left\">" + escapeHtml(r.unitHeading) + "</th></tr>\n";
  appendHtmlRows(out, rows);
  out += "</table>\n";
}

}  // namespace

ReportContent reportOf(const OvraCalculatorCtl& p) {
  ReportContent r;
  r.title = getText(catalogue::kCalculatorWindowCaption);
  // Read once, so that the three option captions and the units of the results below all follow the
  // same selection.
  const Selection chosen = chosenSelection(p);
  r.selection = {
      choiceRow(p.lblFunction(), p.lblOptFunct(code(chosen.function))),
      choiceRow(p.lblFormula(), p.lblOptFormula(code(chosen.formula))),
      choiceRow(p.lblMode(), p.lblOptMode(code(chosen.mode))),
  };
  r.inputsHeading = p.lInputs().caption;
  r.resultsHeading = p.lOutputs().caption;
  r.messagesHeading = text(RecordText::Messages);
  r.quantityHeading = text(RecordText::Quantity);
  r.valueHeading = text(RecordText::Value);
  r.unitHeading = text(RecordText::Unit);
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i) {
    const TextBox& box = p.txtInput(i);
    // A row hidden on the panel is left out, so positions in `inputs` need not match the panel's
    // row indexes.
    if (box.visible)
      r.inputs.push_back(
          {bareCaption(p.lblInput(i).caption), box.text(), unitOf(inputField(box.fieldId))});
  }
  const Function function = chosen.function;
  for (int i = 0; i < OvraCalculatorCtl::kOutputRows; ++i) {
    const TextBox& box = p.txtOutput(i);
    // The field behind an output box depends on the function as well as on the box's id, so both
    // are needed to find its unit.
    if (box.visible)
      r.results.push_back({bareCaption(p.lblOutput(i).caption), box.text(),
                           unitOf(outputField(function, box.fieldId))});
  }
  r.messages = messageLines(p.tMessages().text());
  return r;
}

// The order of the calls is the order on the page. An empty field gives no row, so with only
// project and revision filled in the result has two rows.
std::vector<ReportRow> detailRows(const ReportFields& fields) {
  std::vector<ReportRow> rows;
  const auto add = [&rows](RecordText caption, const std::string& value) {
    if (!value.empty()) rows.push_back({std::string(text(caption)), value, {}});
  };
  add(RecordText::ReportProject, fields.project);
  add(RecordText::ReportReach, fields.reach);
  add(RecordText::ReportEngineer, fields.engineer);
  add(RecordText::ReportRevision, fields.revision);
  return rows;
}

// The headings of the inputs and results are written even when no rows follow them; the messages'
// heading and the blank row before it appear only when there are messages.
std::string tableText(const ReportContent& r) {
  std::string out;
  for (const ReportRow& row : r.selection) appendRow(out, row);
  out += '\n';
  out += cell(r.inputsHeading) + '\n';
  for (const ReportRow& row : r.inputs) appendRow(out, row);
  out += cell(r.resultsHeading) + '\n';
  for (const ReportRow& row : r.results) appendRow(out, row);
  if (!r.messages.empty()) {
    out += '\n' + cell(r.messagesHeading) + '\n';
    for (const std::string& line : r.messages) out += cell(line) + '\n';
  }
  return out;
}

// Selection, inputs and results share one table, so a paste brings a single object with aligned
// columns.
std::string tableHtml(const ReportContent& r) {
  std::string out = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
  appendHtmlRows(out, r.selection);
  appendHtmlSection(out, r.inputsHeading, r.inputs);
  appendHtmlSection(out, r.resultsHeading, r.results);
  if (!r.messages.empty()) {
    out += "<tr><th colspan=\"3\" align=\"left\">" + escapeHtml(r.messagesHeading) + "</th></tr>\n";
    for (const std::string& line : r.messages)
      out += "<tr><td colspan=\"3\">" + escapeHtml(line) + "</td></tr>\n";
  }
  out += "</table>\n";
  return out;
}

// Needs the date line and details set beforehand: an empty date leaves its place blank, while an
// empty file line also drops its line break.
std::string reportHtml(const ReportContent& r) {
  std::string out = "<html><head><meta charset=\"utf-8\"><title>" + escapeHtml(r.title) +
                    "</title></head><body>\n<h2>" + escapeHtml(r.title) + "</h2>\n<p>" +
                    escapeHtml(r.dateLine);
  if (!r.fileLine.empty()) out += "<br>" + escapeHtml(r.fileLine);
  out += "</p>\n<table cellspacing=\"0\" cellpadding=\"2\">\n";
  // Details and selection fill one two-column table; their units are not printed, as both kinds of
  // row are built without one.
  for (const ReportRow& row : r.details)
    out += "<tr><td><b>" + escapeHtml(row.caption) + "</b></td><td>" + escapeHtml(row.value) +
           "</td></tr>\n";
  for (const ReportRow& row : r.selection)
    out += "<tr><td><b>" + escapeHtml(row.caption) + "</b></td><td>" + escapeHtml(row.value) +
           "</td></tr>\n";
  out += "</table>\n";
  appendValueTable(out, r, r.inputsHeading, r.inputs);
  appendValueTable(out, r, r.resultsHeading, r.results);
  if (!r.messages.empty()) {
    out += "<h3>" + escapeHtml(r.messagesHeading) + "</h3>\n<p>";
    // The break goes before each message but the first, so three messages get two breaks and none
    // trails.
    for (std::size_t i = 0; i < r.messages.size(); ++i)
      out += (i ? "<br>" : "") + escapeHtml(r.messages[i]);
    out += "</p>\n";
  }
  out += "</body></html>\n";
  return out;
}

// Each input character is looked at once and the output is never read again, so the "&" of an
// added entity is not escaped a second time: "a<b & c" becomes "a&lt;b &amp; c". Text that already
// holds entities is escaped again, so pass plain text and do it once.
std::string escapeHtml(std::string_view text) {
  std::string out;
  // A lower bound only: the string grows further when entities are added.
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace ovra::records
