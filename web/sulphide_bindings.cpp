// The sulphide and corrosion model beside the page's calculator: its events and the state a
// view mirrors, bound with embind as the panel's are. It reads the page's panel for "take
// from the calculator" and the live link, never changing it.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "sulphide/SulphideCalculatorCtl.h"
#include "texts/sulphide_texts.h"
#include "texts/texts.h"
#include "web/control_state.h"
#include "web/float_array.h"
#include "web/web_panel.h"

namespace ovra::web {
namespace {

using emscripten::val;
using sulphide::Input;
using sulphide::Result;
using sulphide::SulphideCalculatorCtl;

constexpr int kWindowCaption = 51;      // catalogue text of the window's title
constexpr int kLengthText = 62;         // caption of the pipe's length
constexpr int kDetentionTimeText = 66;  // caption of a pressure line's detention time
constexpr double kWarningConc = 1.0;    // mg/l at the outlet, warning 205
constexpr double kHeadroom = 1.15;      // space above the highest line
// A limit further above the curve than this would squash the curve flat; it is left out.
constexpr double kLimitShownUpTo = 10;
constexpr int kTickTarget = 5;    // about this many steps along an axis
constexpr int kFinestPlaces = 3;  // decimals of "#,##0.000", the finest number pattern

// Ticks from `low` to `high` at a step of 1, 2 or 5 times a power of ten, each with its
// label in the page's number format: {low, high, ticks: [{value, label}]}. A step finer
// than the finest pattern (a conduit a few millimetres long) is labelled in the general
// form, which writes as many digits as the value has.
val axisState(double low, double high, const NumberLocale& locale) {
  val axis = val::object();
  axis.set("low", low);
  axis.set("high", high);
  val ticks = val::array();
  axis.set("ticks", ticks);
  if (!(high > low) || !std::isfinite(high - low)) return axis;
  const double raw = (high - low) / kTickTarget;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double share = raw / magnitude;
  const double step = magnitude * (share < 1.5 ? 1 : share < 3 ? 2 : share < 7 ? 5 : 10);
  const int places = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
  const std::string pattern = places == 0 ? "#,##0" : "#,##0." + std::string(places, '0');
  const auto label = [&](double value) {
    return places <= kFinestPlaces ? formatPattern(value, pattern, locale)
                                   : generalText(value, locale);
  };
  for (double t = std::ceil(low / step) * step; t <= high + step * 1e-9; t += step) {
    val tick = val::object();
    tick.set("value", t);
    tick.set("label", label(t));
    ticks.call<void>("push", tick);
  }
  return axis;
}

val boxState(const Label& label, const TextBox& box) {
  val state = labelState(label);
  state.set("visible", label.visible && box.visible);
  state.set("text", box.text());
  return state;
}

template <class Option, class Caption>
val optionsState(int count, Option option, Caption caption) {
  val list = val::array();
  for (int i = 0; i < count; ++i) {
    val state = labelState(caption(i));
    state.set("value", option(i).value);
    state.set("enabled", option(i).enabled);
    state.set("visible", option(i).visible && caption(i).visible);
    list.call<void>("push", state);
  }
  return list;
}

// The model of the page's sulphide window; an index outside its arrays is ignored.
class WebSulphide {
 public:
  WebSulphide(std::string decimalSeparator, std::string groupSeparator)
      : model_(std::make_unique<SulphideCalculatorCtl>(
            NumberLocale{std::move(decimalSeparator), std::move(groupSeparator)})) {
    model_->Initialize();
  }

  void clickConduit(int i) {
    if (in(i, SulphideCalculatorCtl::kConduitCount)) model_->optConduit_Click(i);
  }
  void clickFormula(int i) {
    if (in(i, SulphideCalculatorCtl::kFormulaCount)) model_->optFormula_Click(i);
  }
  void type(int i, std::string text) {
    if (in(i, sulphide::kInputCount)) model_->typeInput(static_cast<Input>(i), std::move(text));
  }
  void enter(int i) {
    if (in(i, sulphide::kInputCount))
      model_->txtInput_KeyPress(static_cast<Input>(i), SulphideCalculatorCtl::kEnterKey);
  }
  void leave(int i) {
    if (in(i, sulphide::kInputCount)) model_->txtInput_Validate(static_cast<Input>(i));
  }
  bool takeFrom(const WebPanel& panel) { return model_->takeFrom(panel.model()); }
  void setFollowing(bool on, const WebPanel& panel) {
    model_->setFollowing(on);
    if (on) model_->takeFrom(panel.model());
  }
  void calculatorChanged(const WebPanel& panel) { model_->calculatorChanged(panel.model()); }

  val state(const WebPanel& panel) const {
    const SulphideCalculatorCtl& m = *model_;
    val state = val::object();
    state.set("conduitHeading", labelState(m.lblConduit()));
    state.set(
        "conduits",
        optionsState(
            SulphideCalculatorCtl::kConduitCount, [&](int i) -> auto& { return m.optConduit(i); },
            [&](int i) -> auto& { return m.lblOptConduit(i); }));
    state.set("formulaHeading", labelState(m.lblFormula()));
    state.set(
        "formulas",
        optionsState(
            SulphideCalculatorCtl::kFormulaCount, [&](int i) -> auto& { return m.optFormula(i); },
            [&](int i) -> auto& { return m.lblOptFormula(i); }));
    val groups = val::array();
    for (const sulphide::Group group :
         {sulphide::Group::Pipe, sulphide::Group::Water, sulphide::Group::Wall})
      groups.call<void>("push", labelState(m.lblGroup(group)));
    state.set("groups", groups);
    val inputs = val::array();
    for (const sulphide::InputSpec& item : sulphide::inputSpecs()) {
      val row = boxState(m.lblInput(item.id), m.txtInput(item.id));
      row.set("name", std::string(item.name));
      row.set("group", static_cast<int>(item.group));
      inputs.call<void>("push", row);
    }
    state.set("inputs", inputs);
    val results = val::array();
    for (const sulphide::ResultSpec& item : sulphide::resultSpecs()) {
      val row = boxState(m.lblResult(item.id), m.txtResult(item.id));
      row.set("name", std::string(item.name));
      row.set("group", static_cast<int>(item.group));
      const auto value = m.resultValue(item.id);
      row.set("value", value ? val(*value) : val::null());
      results.call<void>("push", row);
    }
    state.set("results", results);
    state.set("messages", m.tMessages().text());
    state.set("following", m.following());
    state.set("canTake", sulphide::currentPipe(panel.model()).has_value());
    state.set("profile", profileState());
    return state;
  }

 private:
  static bool in(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
  }

  // The concentration along the conduit as flat [position, concentration, ...], the
  // limit of a gravity line and the warning's 1 mg/l.
  val profileState() const {
    const SulphideCalculatorCtl& m = *model_;
    const bool gravity = m.conduit() == sulphide::Conduit::Gravity;
    val profile = val::object();
    profile.set("positionTitle",
                sulphide::boxName(sulphide::Caption{gravity ? kLengthText : kDetentionTimeText}));
    std::vector<double> points;
    points.reserve(2 * m.profile().size());
    for (const sulphide::ProfilePoint& p : m.profile())
      points.insert(points.end(), {p.position, p.concentration});
    profile.set("points", floatArray(points));
    double highest = kWarningConc;
    for (const sulphide::ProfilePoint& p : m.profile())
      highest = std::max(highest, p.concentration);
    const auto limit = gravity ? m.resultValue(Result::ConcLimit) : std::nullopt;
    const bool limitShown = limit && *limit >= 0 && *limit <= highest * kLimitShownUpTo;
    if (limitShown) highest = std::max(highest, *limit);
    profile.set("limit", limitShown ? val(*limit) : val::null());
    profile.set("warning", kWarningConc);
    if (!m.profile().empty()) {
      profile.set("x",
                  axisState(m.profile().front().position, m.profile().back().position, m.locale()));
      profile.set("y", axisState(0, highest * kHeadroom, m.locale()));
    }
    return profile;
  }

  // Its boxes' Change handlers belong to the model, which therefore stays where it is.
  std::unique_ptr<SulphideCalculatorCtl> model_;
};

// The sulphide window's own texts in the display language.
val sulphideTexts() {
  val texts = val::object();
  texts.set("title", getText(kWindowCaption));
  texts.set("take", std::string(text(SulphideText::TakeFromCalculator)));
  texts.set("follow", std::string(text(SulphideText::FollowCalculator)));
  texts.set("chartTitle", std::string(text(SulphideText::ChartTitle)));
  texts.set("concAxis", std::string(text(SulphideText::ChartConcAxis)));
  texts.set("seriesConc", std::string(text(SulphideText::SeriesConc)));
  texts.set("seriesLimit", std::string(text(SulphideText::SeriesLimit)));
  texts.set("seriesWarning", std::string(text(SulphideText::SeriesWarning)));
  return texts;
}

}  // namespace
}  // namespace ovra::web

EMSCRIPTEN_BINDINGS(ovra_sulphide) {
  using namespace emscripten;
  using ovra::web::WebSulphide;
  class_<WebSulphide>("Sulphide")
      .constructor<std::string, std::string>()
      .function("clickConduit", &WebSulphide::clickConduit)
      .function("clickFormula", &WebSulphide::clickFormula)
      .function("type", &WebSulphide::type)
      .function("enter", &WebSulphide::enter)
      .function("leave", &WebSulphide::leave)
      .function("takeFrom", &WebSulphide::takeFrom)
      .function("setFollowing", &WebSulphide::setFollowing)
      .function("calculatorChanged", &WebSulphide::calculatorChanged)
      .function("state", &WebSulphide::state);
  function("sulphideTexts", &ovra::web::sulphideTexts);
}
