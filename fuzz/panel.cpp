// The panel under any sequence of events and typed texts, in each locale. Nothing throws out
// of an event; each option group keeps exactly one choice; typing empties every result and
// the messages box; an event that runs no calculation changes nothing; and after a run the
// messages box holds the engine's comments, with every shown result filled, or exactly one
// error description.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/OvraCalculatorCls.h"
#include "engine/checked_real.h"
#include "fuzz/fuzz_support.h"
#include "panel/OvraCalculatorCtl.h"
#include "texts/panel_message_texts.h"
#include "texts/runtime_error_texts.h"
#include "texts/texts.h"

namespace ovra::fuzz {
namespace {

using Panel = OvraCalculatorCtl;

// Display-unit ranges of the values a user types into a field.
struct FieldRange {
  Field field;
  double low, high;
};

constexpr FieldRange kFieldRanges[] = {
    {Field::Diameter, 50, 8000},              // diameter, mm
    {Field::Roughness, 0.01, 300},            // operating roughness, mm
    {Field::Manning, 70, 90},                 // Manning-Strickler coefficient
    {Field::Slope, 0.1, 480},                 // slope, mm/m
    {Field::Filling, 0, 100},                 // filling ratio, %
    {Field::Viscosity, 0.0000005, 0.000002},  // kinematic viscosity, m²/s
    {Field::FlowRate, 0.1, 20000},            // flow rate, l/s
    {Field::MinimumShearStress, 1, 3},        // minimum bottom shear stress, N/m²
    {Field::SewageType, 0, 1},                // sewage type
};

const char* const kOddTexts[] = {"",      " ",   "-",   "abc",   "1e308",  "-1e308", "1e-320",
                                 "-0",    "nan", "inf", "0x10",  "1e",     "--1",    "40000",
                                 "1e400", "0,5", "0.5", "1 000", "\u00A0", "\u202F"};

constexpr const char* kPatterns[] = {"#,##0", "#,##0.0", "#,##0.00", "#,##0.000", "0.0", "0.00"};

FieldRange rangeOf(std::int16_t fieldId) {
  for (const FieldRange& range : kFieldRanges)
    if (ovra::fieldId(range.field) == fieldId) return range;
  return {Field::Velocity, 0, 1000};  // no input: any number
}

// What a user might type into a box holding `fieldId`.
std::string pickText(FuzzedDataProvider& data, std::int16_t fieldId, const NumberLocale& locale) {
  const FieldRange range = rangeOf(fieldId);
  switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return generalText(data.ConsumeFloatingPointInRange(range.low, range.high), locale);
    case 1:
      return formatPattern(data.ConsumeFloatingPointInRange(range.low, range.high),
                           data.PickValueInArray(kPatterns), locale);
    case 2:
      return data.PickValueInArray(kOddTexts);
    default:
      return data.ConsumeRandomLengthString(24);
  }
}

// Every description a failed run may show in the display language.
std::set<std::string> errorDescriptions() {
  std::set<std::string> known;
  for (const std::int32_t number :
       {kErrInvalidCall, kErrOverflow, kErrDivisionByZero, kErrTypeMismatch}) {
    known.insert(runtimeErrorText(number));
    if (number == kErrTypeMismatch) continue;  // not an arithmetic error
    try {
      raiseArithmeticError(number);
    } catch (const CalcError& error) {
      known.insert(error.what());
      // An arithmetic fault that no given value explains names no box.
      known.insert(formatText(text(PanelMessageText::UnexplainedFault), {error.what()}));
    }
  }
  for (std::int32_t id = 100; id < 200; ++id) {
    try {
      known.insert(getText(id));
    } catch (const CalcError&) {
      // no text of that id
    }
  }
  return known;
}

// The user-visible state of the panel, to tell that an event changed nothing.
std::vector<std::string> snapshot(const Panel& panel) {
  std::vector<std::string> state;
  panel.forEachControl([&](const Control& control) {
    std::string entry = control.objectName() + (control.visible ? " shown" : " hidden");
    if (control.kind == ControlKind::TextBox)
      entry += " " + static_cast<const TextBox&>(control).text();
    if (control.kind == ControlKind::OptionButton)
      entry += static_cast<const OptionButton&>(control).value ? " chosen" : " free";
    if (control.kind == ControlKind::Label)
      entry += " " + static_cast<const Label&>(control).caption;
    state.push_back(std::move(entry));
  });
  return state;
}

class PanelSession {
 public:
  explicit PanelSession(const NumberLocale& locale) : panel_(locale) {
    guarded("Initialize", [&] { panel_.Initialize(); });
    checkAfterRun();
  }

  void step(FuzzedDataProvider& data) {
    const int row = data.ConsumeIntegralInRange(0, Panel::kInputRows - 1);
    switch (data.ConsumeIntegralInRange(0, 5)) {
      case 0:
        return click(panel_.optFunct(data.ConsumeIntegralInRange(0, Panel::kFunctionCount - 1)),
                     &Panel::optFunct_Click);
      case 1:
        return click(panel_.optFormula(data.ConsumeIntegralInRange(0, Panel::kFormulaCount - 1)),
                     &Panel::optFormula_Click);
      case 2:
        return click(panel_.optMode(data.ConsumeIntegralInRange(0, Panel::kModeCount - 1)),
                     &Panel::optMode_Click);
      case 3:
        return type(row, pickText(data, panel_.txtInput(row).fieldId, panel_.locale()));
      case 4:
        return keyPress(row, data.ConsumeBool() ? Panel::kEnterKey : data.ConsumeIntegral<char>());
      default:
        guarded("txtInput_Validate", [&] { panel_.txtInput_Validate(row); });
        checkAfterRun();
    }
  }

 private:
  template <class Event>
  void guarded(const char* name, Event event) {
    try {
      event();
    } catch (...) {
      fail("an exception escaped an event", name);
    }
    checkOneChoicePerGroup();
  }

  void click(const OptionButton& option, void (Panel::*event)(int)) {
    const bool clickable = option.enabled && option.visible;
    const auto before = snapshot(panel_);
    guarded("Click", [&] { (panel_.*event)(option.index); });
    if (clickable)
      checkAfterRun();
    else
      check(snapshot(panel_) == before, "a click on a disabled or hidden option changed the panel",
            option.objectName());
  }

  void type(int row, const std::string& text) {
    guarded("typeInput", [&] { panel_.typeInput(row, text); });
    check(panel_.txtInput(row).text() == text, "the box does not hold what was typed", text);
    for (int i = 0; i < Panel::kOutputRows; ++i)
      check(panel_.txtOutput(i).text().empty(), "typing left a result", text);
    check(panel_.tMessages().text().empty(), "typing left the messages", text);
  }

  void keyPress(int row, int key) {
    const auto before = snapshot(panel_);
    guarded("txtInput_KeyPress", [&] { panel_.txtInput_KeyPress(row, key); });
    if (key == Panel::kEnterKey)
      checkAfterRun();
    else
      check(snapshot(panel_) == before, "a key other than Enter changed the panel", "KeyPress");
  }

  void checkOneChoicePerGroup() const {
    const auto choices = [](auto option, int count) {
      int chosen = 0;
      for (int i = 0; i < count; ++i) chosen += option(i).value;
      return chosen;
    };
    check(choices([&](int i) { return panel_.optFunct(i); }, Panel::kFunctionCount) == 1 &&
              choices([&](int i) { return panel_.optFormula(i); }, Panel::kFormulaCount) == 1 &&
              choices([&](int i) { return panel_.optMode(i); }, Panel::kModeCount) == 1,
          "an option group lost its one choice", "optFunct/optFormula/optMode");
  }

  // A run ends with the comments on the engine's state or with one error description, which
  // names the box at fault where the run can tell.
  void checkAfterRun() const {
    const std::string& messages = panel_.tMessages().text();
    OvraCalculatorCls copy = panel_.engine();  // asking the panel's own would fill its groups
    const auto comments = outcomeOf([&] { return copy.getComments(); });
    if (comments.ok && messages == comments.value) {
      for (int i = 0; i < Panel::kOutputRows; ++i) {
        const TextBox& box = panel_.txtOutput(i);
        check(box.text().empty() != box.visible, "a successful run left a shown result empty",
              box.objectName());
      }
      return;
    }
    static const std::set<std::string> kDescriptions = errorDescriptions();
    // A message that marks a box belongs to it: an engine text, or one opening with its caption.
    const int marked = panel_.markedInputRow();
    if (marked >= 0 && messages == panel_.markedMessage() &&
        (kDescriptions.count(messages) == 1 ||
         messages.starts_with(panel_.lblInput(marked).caption)))
      return;
    check(kDescriptions.count(messages) == 1,
          "the messages hold neither the comments nor one error description", messages);
  }

  Panel panel_;
};

constexpr int kMaxEvents = 32;

}  // namespace
}  // namespace ovra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const ovra::NumberLocale locale = provider.PickValueInArray(ovra::fuzz::kLocales).locale;
  ovra::fuzz::PanelSession session(locale);
  for (int i = 0; i < ovra::fuzz::kMaxEvents && provider.remaining_bytes() > 0; ++i)
    session.step(provider);
  return 0;
}
