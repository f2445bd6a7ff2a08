// The panel model for the web page: its event methods and the state a view mirrors, bound
// with embind. The page draws what these report and forwards the user's actions here; every
// number is read and written by the panel's own code.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "curves/pipe_picture.h"
#include "number_text/number_text.h"
#include "panel/OvraCalculatorCtl.h"
#include "panel/names.h"
#include "panel/panel_script.h"
#include "texts/catalogue_ids.h"
#include "texts/menu_texts.h"
#include "texts/pane_texts.h"
#include "texts/texts.h"
#include "texts/web_texts.h"
#include "web/control_state.h"
#include "web/float_array.h"
#include "web/web_panel.h"

namespace ovra {
namespace {

using emscripten::val;
using web::labelState;

val optionState(const OptionButton& option, const Label& caption) {
  val state = labelState(caption);
  state.set("value", option.value);
  state.set("enabled", option.enabled);
  state.set("visible", option.visible && caption.visible);
  return state;
}

val rowState(const Label& label, const TextBox& box) {
  val state = labelState(label);
  state.set("visible", label.visible && box.visible);
  state.set("fieldId", static_cast<int>(box.fieldId));
  state.set("text", box.text());
  state.set("readOnly", box.readOnly);
  return state;
}

template <class Control>
val listOf(int count, Control control) {
  val list = val::array();
  for (int i = 0; i < count; ++i) list.call<void>("push", control(i));
  return list;
}

// A point of the curves: a filling, and the flow rate and velocity there as shares of the
// full pipe's.
val pointState(const curves::CurvePoint& point) {
  val state = val::object();
  state.set("filling", point.filling);
  state.set("flowRatio", point.flowRatio);
  state.set("velocityRatio", point.velocityRatio);
  return state;
}

// The section of the last run and the part-full curves of the panel's pipe and flow law.
val pictureState(const OvraCalculatorCtl& panel) {
  const curves::PipePicture picture = curves::pipePicture(panel);
  val state = val::object();
  state.set("note", picture.note);
  state.set("filling", picture.section ? val(picture.section->filling) : val::null());
  state.set("labels", listOf(static_cast<int>(picture.labels.size()), [&](int i) {
              val label = val::object();
              label.set("symbol", picture.labels[i].symbol);
              label.set("name", picture.labels[i].name);
              label.set("value", picture.labels[i].value);
              return label;
            }));
  state.set("curvesTitle", picture.curvesTitle);
  if (!picture.curves) return state;
  const curves::PartFullCurves& c = *picture.curves;
  // Flat [filling, Q/Qfull, v/vfull, ...]: one array rather than an object per point.
  std::vector<double> points;
  points.reserve(3 * c.points.size());
  for (const curves::CurvePoint& p : c.points)
    points.insert(points.end(), {p.filling, p.flowRatio, p.velocityRatio});
  state.set("points", web::floatArray(points));
  state.set("largestFlow", pointState(c.largestFlow));
  state.set("largestFlowLegend", picture.largestFlowLegend);
  state.set("operatingPoint", c.operatingPoint ? pointState(*c.operatingPoint) : val::null());
  return state;
}

// Captions, option states, rows, the messages box and the box at fault as one plain object.
val panelState(const web::WebPanel& webPanel) {
  const OvraCalculatorCtl& p = webPanel.model();
  val state = val::object();
  state.set("functionHeading", labelState(p.lblFunction()));
  state.set("formulaHeading", labelState(p.lblFormula()));
  state.set("modeHeading", labelState(p.lblMode()));
  state.set("inputsHeading", labelState(p.lInputs()));
  state.set("outputsHeading", labelState(p.lOutputs()));
  state.set("functions", listOf(OvraCalculatorCtl::kFunctionCount, [&](int i) {
              return optionState(p.optFunct(i), p.lblOptFunct(i));
            }));
  state.set("formulas", listOf(OvraCalculatorCtl::kFormulaCount, [&](int i) {
              return optionState(p.optFormula(i), p.lblOptFormula(i));
            }));
  state.set("modes", listOf(OvraCalculatorCtl::kModeCount,
                            [&](int i) { return optionState(p.optMode(i), p.lblOptMode(i)); }));
  state.set("inputs", listOf(OvraCalculatorCtl::kInputRows, [&](int i) {
              val row = rowState(p.lblInput(i), p.txtInput(i));
              row.set("hint", webPanel.inputHint(i));  // what the box accepts
              return row;
            }));
  state.set("outputs", listOf(OvraCalculatorCtl::kOutputRows,
                              [&](int i) { return rowState(p.lblOutput(i), p.txtOutput(i)); }));
  state.set("messages", p.tMessages().text());
  state.set("messagesReadOnly", p.tMessages().readOnly);
  state.set("lastRunFailed", p.lastRunFailed());
  state.set("markedRow", p.markedInputRow());
  state.set("markedMessage", p.markedMessage());
  return state;
}

// What the section and the curves beside the panel show now.
val panelPicture(const web::WebPanel& panel) { return pictureState(panel.model()); }

// The names ovra-calc gives the functions, formulas, modes and given values (by field id),
// and the selections the window offers, each reached on a fresh panel as a user clicks it.
// The browser tests name their requests to ovra-calc from these. The panels load their
// captions, so a page chooses its language first.
val names() {
  val functions = val::array();
  for (const std::string_view name : kFunctionNames)
    functions.call<void>("push", std::string(name));
  val formulas = val::array();
  for (const FormulaName& name : kFormulaNames)
    formulas.call<void>("push", std::string(name.option));
  val modes = val::array();
  for (const std::string_view name : kModeNames) modes.call<void>("push", std::string(name));
  val given = val::object();
  for (const FieldName& field : kFieldNames)
    if (field.given) given.set(std::to_string(fieldId(field.field)), std::string(field.name));
  val selections = val::array();
  for (const Function function : kAllFunctions)
    for (const Formula formula : kAllFormulas)
      for (const Mode mode : kAllModes) {
        OvraCalculatorCtl panel;
        panel.Initialize();
        if (chooseSelection(panel, function, formula, mode) != SelectionRefusal::None) continue;
        val selection = val::object();
        selection.set("function", code(function));
        selection.set("formula", code(formula));
        selection.set("mode", code(mode));
        selections.call<void>("push", selection);
      }
  val all = val::object();
  all.set("functions", functions);
  all.set("formulas", formulas);
  all.set("modes", modes);
  all.set("given", given);
  all.set("selections", selections);
  return all;
}

// The module's display language, chosen once before any text is read; false for a name
// without a language or when a language is chosen already.
bool chooseLanguage(std::string iso639) { return setDisplayLanguage(iso639); }

// The seven languages as {code, name}, in the order of the language table.
val languages() {
  val list = val::array();
  for (const LanguageInfo& info : kLanguages) {
    val entry = val::object();
    entry.set("code", std::string(info.iso639));
    entry.set("name", std::string(info.name));
    list.call<void>("push", entry);
  }
  return list;
}

// The page's own texts in the display language, and the window caption for its title.
val pageTexts(std::string decimalSeparator, std::string groupSeparator) {
  const NumberLocale locale{std::move(decimalSeparator), std::move(groupSeparator)};
  val texts = val::object();
  texts.set("title", getText(catalogue::kCalculatorWindowCaption));
  texts.set("language", std::string(text(WebText::Language)));
  texts.set("newCalculation", std::string(text(WebText::NewCalculation)));
  texts.set("technicalReference", std::string(text(HelpMenuText::TechnicalReferenceTitle)));
  texts.set("axisFilling", std::string(text(PaneText::AxisFilling)));
  texts.set("axisShare", std::string(text(PaneText::AxisShareOfFullPipe)));
  texts.set("flowRate", std::string(text(PaneText::NameFlowRate)) + " Q");
  texts.set("velocity", std::string(text(PaneText::NameVelocity)) + " v");
  texts.set("operatingPoint", std::string(text(PaneText::LegendOperatingPoint)));
  texts.set("sectionTooltip", std::string(text(PaneText::SectionTooltip)));
  texts.set("curvesTooltip", std::string(text(PaneText::CurvesTooltip)));
  texts.set("numberFormat", formatText(text(WebText::NumberFormat),
                                       {formatPattern(1234567.89, "#,##0.00", locale)}));
  return texts;
}

}  // namespace
}  // namespace ovra

EMSCRIPTEN_BINDINGS(ovra_panel) {
  using namespace emscripten;
  using ovra::web::WebPanel;
  class_<WebPanel>("Panel")
      .constructor<std::string, std::string>()
      .function("clickFunction", &WebPanel::clickFunction)
      .function("clickFormula", &WebPanel::clickFormula)
      .function("clickMode", &WebPanel::clickMode)
      .function("type", &WebPanel::type)
      .function("enter", &WebPanel::enter)
      .function("leave", &WebPanel::leave)
      .function("state", &ovra::panelState)
      .function("picture", &ovra::panelPicture);
  function("chooseLanguage", &ovra::chooseLanguage);
  function("languages", &ovra::languages);
  function("pageTexts", &ovra::pageTexts);
  function("names", &ovra::names);
}
