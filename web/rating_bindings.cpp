// The rating table of the page: one given value of the panel's selection varied from, to,
// step, each row a run of the same panel model as the window's dialog makes it; the rows
// for the page, and the table as CSV in ovra-calc batch's columns.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "curves/rating_table.h"
#include "number_text/number_text.h"
#include "records/batch_row.h"
#include "records/rating_table_csv.h"
#include "texts/calc_error.h"
#include "texts/pane_texts.h"
#include "web/web_panel.h"

namespace ovra::web {
namespace {

using emscripten::val;

// A proposed range: from half the value shown to the value itself, in ten steps.
constexpr double kProposedStart = 0.5;
constexpr double kProposedSteps = 10;

// A caption without the colon that ends it, nor the (no-break) space before it in French.
std::string columnCaption(std::string caption) {
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const std::string_view end : {":", " ", "\u00A0", "\u202F"}) {
      if (caption.ends_with(end)) {
        caption.resize(caption.size() - end.size());
        trimmed = true;
      }
    }
  }
  return caption;
}

// A label's text without its access key and its colon, for a button or a message.
std::string plainText(PaneText id) {
  std::string caption(text(id));
  std::erase(caption, '&');
  return columnCaption(std::move(caption));
}

// The rating table of one page, kept for its CSV.
class WebRating {
 public:
  // The values the panel's selection could vary, each with a proposed range:
  // [{caption, from, to, step}].
  val choices(const WebPanel& panel) const {
    const curves::RatingSelection selection = curves::ratingSelection(panel.model());
    val list = val::array();
    for (const curves::GivenValue& given : selection.given) {
      val choice = val::object();
      choice.set("caption", columnCaption(given.caption));
      const NumberLocale& locale = selection.locale;
      try {
        const double value = textToDouble(given.text, locale);
        choice.set("from", generalText(value * kProposedStart, locale));
        choice.set("to", generalText(value, locale));
        choice.set("step", generalText(value * (1 - kProposedStart) / kProposedSteps, locale));
      } catch (const CalcError&) {  // a box that holds no number proposes nothing
      }
      list.call<void>("push", choice);
    }
    return list;
  }

  // The table of value `varied` over the range the texts give, in the panel's number
  // format: {header, rows: [{cells, failed}], summary}, or {problem} when the range is not
  // one.
  val calculate(const WebPanel& panel, int varied, std::string from, std::string to,
                std::string step) {
    table_.reset();
    const curves::RatingSelection selection = curves::ratingSelection(panel.model());
    if (varied < 0 || static_cast<std::size_t>(varied) >= selection.given.size())
      return val::object();
    std::optional<std::string> problem;
    const auto number = [&](const std::string& text, PaneText caption) {
      if (problem) return 0.0;
      try {
        return textToDouble(text, selection.locale);
      } catch (const CalcError&) {
        problem = formatText(ovra::text(PaneText::RatingNotANumber), {plainText(caption)});
        return 0.0;
      }
    };
    const curves::RatingRange range{number(from, PaneText::RatingFrom),
                                    number(to, PaneText::RatingTo),
                                    number(step, PaneText::RatingStep)};
    if (!problem) problem = rangeProblem(range, selection.locale);
    val outcome = val::object();
    if (problem) {
      outcome.set("problem", *problem);
      return outcome;
    }
    table_ = curves::ratingTable(selection, static_cast<std::size_t>(varied), range);
    return tableState(*table_);
  }

  // The last table as ovra-calc batch writes its rows; empty without a table.
  std::string csv() const { return table_ ? records::batchCsv(*table_) : std::string(); }

 private:
  static std::optional<std::string> rangeProblem(const curves::RatingRange& range,
                                                 const NumberLocale& locale) {
    const curves::RangeCheck check = curves::checkRange(range);
    switch (check.problem) {
      case curves::RangeProblem::StepNotPositive:
        return std::string(text(PaneText::RatingStepNotPositive));
      case curves::RangeProblem::ToBelowFrom:
        return std::string(text(PaneText::RatingToBelowFrom));
      case curves::RangeProblem::TooManyRows:
        return formatText(text(PaneText::RatingTooManyRows),
                          {std::isfinite(check.rows) ? formatPattern(check.rows, "#,##0", locale)
                                                     : std::string("∞"),
                           formatPattern(curves::kMaxRatingRows, "#,##0", locale)});
      case curves::RangeProblem::None:
        break;
    }
    return std::nullopt;
  }

  // The rows as the window's dialog shows them: given values, results, then the comments
  // in one cell or the error.
  static val tableState(const curves::RatingTable& table) {
    val header = val::array();
    for (const curves::GivenValue& given : table.selection.given)
      header.call<void>("push", columnCaption(given.caption));
    for (const std::string& caption : table.resultCaptions)
      header.call<void>("push", columnCaption(caption));
    header.call<void>("push", std::string(text(PaneText::RatingMessages)));
    val rows = val::array();
    int failures = 0;
    for (const curves::RatingRow& row : table.rows) {
      val cells = val::array();
      for (const std::string& cell : row.inputs) cells.call<void>("push", cell);
      for (const std::string& cell : row.results) cells.call<void>("push", cell);
      std::string messages;
      if (row.failed)
        messages = row.messages;
      else
        records::joinComments(row.messages, messages);
      cells.call<void>("push", messages);
      val entry = val::object();
      entry.set("cells", cells);
      entry.set("failed", row.failed);
      rows.call<void>("push", entry);
      failures += row.failed ? 1 : 0;
    }
    val state = val::object();
    state.set("header", header);
    state.set("rows", rows);
    state.set("summary", formatText(text(PaneText::RatingSummary),
                                    {integerText(static_cast<std::int32_t>(table.rows.size())),
                                     integerText(failures)}));
    return state;
  }

  std::optional<curves::RatingTable> table_;
};

// The rating table's captions in the display language.
val ratingTexts() {
  val texts = val::object();
  for (const auto& [key, id] : {std::pair{"title", PaneText::RatingTitle},
                                {"vary", PaneText::RatingVary},
                                {"from", PaneText::RatingFrom},
                                {"to", PaneText::RatingTo},
                                {"step", PaneText::RatingStep},
                                {"calculate", PaneText::RatingCalculate},
                                {"copy", PaneText::RatingCopy},
                                {"saveCsv", PaneText::RatingSaveCsv}})
    texts.set(key, plainText(id));
  return texts;
}

}  // namespace
}  // namespace ovra::web

EMSCRIPTEN_BINDINGS(ovra_rating) {
  using namespace emscripten;
  using ovra::web::WebRating;
  class_<WebRating>("Rating")
      .constructor<>()
      .function("choices", &WebRating::choices)
      .function("calculate", &WebRating::calculate)
      .function("csv", &WebRating::csv);
  function("ratingTexts", &ovra::web::ratingTexts);
}
