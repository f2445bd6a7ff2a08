// Calculation files, the copied results, the report's content and the link of the page's
// panel, through the same records code as the window's, so a file or a table of the page
// is one of the window's.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "records/calculation_file.h"
#include "records/report.h"
#include "texts/record_texts.h"
#include "texts/texts.h"
#include "texts/web_texts.h"
#include "web/calculation_link.h"
#include "web/web_panel.h"

namespace ovra::web {
namespace {

using emscripten::val;

// A menu entry's text without its access-key mark, for a button: "&Open…" becomes "Open…".
std::string buttonText(RecordText id) {
  std::string caption(text(id));
  std::erase(caption, '&');
  return caption;
}

// {text} of the file for what the panel shows, or {refusal} when a box holds no number.
val saveCalculation(const WebPanel& panel, std::string savedAt) {
  val outcome = val::object();
  records::Calculation calculation;
  if (const auto refusal = records::captureCalculation(panel.model(), calculation)) {
    outcome.set("refusal", refusal->message());
    return outcome;
  }
  calculation.report = panel.details;
  const records::SaveInfo info{"ovra-calculator web " OVRA_VERSION, std::move(savedAt),
                               std::string(languageInfo(displayLanguage()).iso639)};
  outcome.set("text", records::writeCalculationFile(calculation, info));
  return outcome;
}

// Opens the file's bytes as the window does: read, tried on a copy of the panel, then
// typed into it. Empty, or why the file named `fileName` was not opened.
std::string openCalculation(WebPanel& panel, std::string fileName, std::string bytes) {
  records::Calculation calculation;
  std::optional<Refusal> refusal = records::readCalculationFile(bytes, calculation);
  if (!refusal) refusal = records::checkApplicable(panel.model(), calculation);
  if (refusal)
    return formatText(text(RecordText::OpenFailed), {fileName}) + '\n' + refusal->message();
  records::applyCalculation(panel.model(), calculation);
  panel.details = calculation.report;
  return {};
}

// The details as {project, reach, engineer, revision}, to carry them to a new panel.
val detailsOf(const WebPanel& panel) {
  val details = val::object();
  details.set("project", panel.details.project);
  details.set("reach", panel.details.reach);
  details.set("engineer", panel.details.engineer);
  details.set("revision", panel.details.revision);
  return details;
}

void setDetails(WebPanel& panel, val details) {
  panel.details = {details["project"].as<std::string>(), details["reach"].as<std::string>(),
                   details["engineer"].as<std::string>(), details["revision"].as<std::string>()};
}

// The link of what the panel shows; empty while a shown box holds no number.
std::string linkOfPanel(const WebPanel& panel) {
  records::Calculation calculation;
  if (records::captureCalculation(panel.model(), calculation)) return {};
  return linkOf(calculation);
}

// A refusal of a link's values as the link's own words put it.
std::string linkRefusal(const Refusal& refusal) {
  if (refusal.reason == RecordText::FieldNotShown)
    return formatText(text(WebText::LinkNoBox), {refusal.args.at(0)});
  if (refusal.reason == RecordText::MissingValue)
    return formatText(text(WebText::LinkMissing), {refusal.args.at(0)});
  return refusal.message();
}

// Types the link's calculation into the panel and calculates; empty, or why the link was
// refused, with nothing typed.
std::string openLink(WebPanel& panel, std::string link) {
  records::Calculation calculation;
  std::optional<std::string> problem = readLink(link, calculation);
  if (!problem) {
    if (const auto refusal = records::checkApplicable(panel.model(), calculation))
      problem = linkRefusal(*refusal);
  }
  if (problem) return formatText(text(WebText::LinkNotOpened), {*problem});
  records::applyCalculation(panel.model(), calculation);
  return {};
}

val rowsOf(const std::vector<records::ReportRow>& rows) {
  val list = val::array();
  for (const records::ReportRow& row : rows) {
    val entry = val::object();
    entry.set("caption", row.caption);
    entry.set("value", row.value);
    entry.set("unit", row.unit);
    list.call<void>("push", entry);
  }
  return list;
}

// The report's content of what the panel shows, for the printed page; `fileName` is the
// calculation file last opened or saved, empty for none.
val reportOfPanel(const WebPanel& panel, std::string dateAndTime, std::string fileName) {
  const records::ReportContent report = records::reportOf(panel.model());
  val content = val::object();
  content.set("title", report.title);
  content.set("date", formatText(text(RecordText::ReportDate), {dateAndTime}));
  content.set("file", fileName.empty() ? std::string()
                                       : formatText(text(RecordText::ReportFile), {fileName}));
  content.set("details", rowsOf(records::detailRows(panel.details)));
  content.set("selection", rowsOf(report.selection));
  content.set("inputsHeading", report.inputsHeading);
  content.set("resultsHeading", report.resultsHeading);
  content.set("messagesHeading", report.messagesHeading);
  content.set("inputs", rowsOf(report.inputs));
  content.set("results", rowsOf(report.results));
  val messages = val::array();
  for (const std::string& line : report.messages) messages.call<void>("push", line);
  content.set("messages", messages);
  content.set("quantityHeading", report.quantityHeading);
  content.set("valueHeading", report.valueHeading);
  content.set("unitHeading", report.unitHeading);
  return content;
}

// The results as the window's Edit ▸ Copy Results puts them on the clipboard.
val copiedResults(const WebPanel& panel) {
  const records::ReportContent report = records::reportOf(panel.model());
  val copied = val::object();
  copied.set("text", records::tableText(report));
  copied.set("html", records::tableHtml(report));
  return copied;
}

// The captions of the page's file, link and report buttons in the display language.
val recordTexts() {
  val texts = val::object();
  texts.set("open", buttonText(RecordText::Open));
  texts.set("save", buttonText(RecordText::SaveAs));
  texts.set("print", buttonText(RecordText::Print));
  texts.set("copyResults", buttonText(RecordText::CopyResults));
  texts.set("copyLink", std::string(text(WebText::CopyLink)));
  texts.set("copied", std::string(text(WebText::Copied)));
  texts.set("copyFailed", std::string(text(WebText::CopyFailed)));
  texts.set("dropHint", std::string(text(WebText::DropHint)));
  texts.set("untitled", buttonText(RecordText::Untitled));
  texts.set("messages", std::string(text(RecordText::Messages)));
  texts.set("followBrowser", std::string(text(WebText::FollowBrowser)));
  texts.set("followLanguage", std::string(text(WebText::FollowLanguage)));
  texts.set("fixedNumbers", std::string(text(WebText::FixedNumbers)));
  texts.set("suffix", std::string(records::kFileSuffix));
  return texts;
}

}  // namespace
}  // namespace ovra::web

EMSCRIPTEN_BINDINGS(ovra_records) {
  using namespace emscripten;
  using namespace ovra::web;
  function("saveCalculation", &saveCalculation);
  function("openCalculation", &openCalculation);
  function("detailsOf", &detailsOf);
  function("setDetails", &setDetails);
  function("linkOfPanel", &linkOfPanel);
  function("openLink", &openLink);
  function("reportOfPanel", &reportOfPanel);
  function("copiedResults", &copiedResults);
  function("recordTexts", &recordTexts);
  constant("maxFileBytes", static_cast<double>(ovra::records::kMaxFileBytes));
}
