// Building the window's controls, their captions, which rows a conduit type and a formula
// show, and the events.

#include "sulphide/SulphideCalculatorCtl.h"
#include "texts/catalogue_ids.h"
#include "texts/texts.h"

namespace ovra::sulphide {
namespace {

template <std::size_t N>
int chosen(const std::array<OptionButton, N>& group) {
  for (std::size_t i = 0; i < N; ++i)
    if (group[i].value) return static_cast<int>(i);
  return 0;
}

// Chooses option `index` of its group as a click does; false when it cannot be clicked.
template <std::size_t N>
bool choose(std::array<OptionButton, N>& group, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= N) return false;
  if (!group[index].enabled || !group[index].visible) return false;
  for (OptionButton& option : group) option.value = false;
  group[index].value = true;
  return true;
}

}  // namespace

SulphideCalculatorCtl::SulphideCalculatorCtl(NumberLocale locale) : locale_(std::move(locale)) {
  buildControls();
}

void SulphideCalculatorCtl::buildControls() {
  auto name = [](Control& control, const char* controlName, int i) {
    control.name = controlName;
    control.index = i;
  };
  name(lblConduit_, "lblConduit", -1);
  name(lblFormula_, "lblFormula", -1);
  for (int i = 0; i < kConduitCount; ++i) {
    optConduit_[i].kind = ControlKind::OptionButton;
    name(optConduit_[i], "optConduit", i);
    name(lblOptConduit_[i], "lblOptConduit", i);
  }
  for (int i = 0; i < kFormulaCount; ++i) {
    optFormula_[i].kind = ControlKind::OptionButton;
    name(optFormula_[i], "optFormula", i);
    name(lblOptFormula_[i], "lblOptFormula", i);
  }
  optConduit_[0].value = true;
  optFormula_[0].value = true;
  for (std::size_t g = 0; g < lblGroup_.size(); ++g) {
    name(lblGroup_[g], "lblGroup", static_cast<int>(g));
    lblGroup_[g].bold = true;
  }
  // The boxes start with the engine's defaults. Read as a pressure line, the detention time is
  // the stored one rather than a gravity line's length over its velocity.
  OvraCalculatorCls defaults = engine_;
  defaults.SewerType(static_cast<std::int16_t>(Conduit::Pressure));
  for (const InputSpec& item : inputSpecs()) {
    InputRow& row = inputs_[index(item.id)];
    name(row.label, "lblInput", static_cast<int>(item.id));
    row.box.kind = ControlKind::TextBox;
    name(row.box, "txtInput", static_cast<int>(item.id));
    row.box.rightAligned = true;
    if (item.get != nullptr) row.box.setText(generalText(item.get(defaults) * item.scale, locale_));
    row.box.onChange([this] { clearResults(); });
  }
  for (const ResultSpec& item : resultSpecs()) {
    ResultRow& row = results_[index(item.id)];
    name(row.label, "lblResult", static_cast<int>(item.id));
    row.box.kind = ControlKind::TextBox;
    name(row.box, "txtResult", static_cast<int>(item.id));
    row.box.rightAligned = true;
    row.box.readOnly = true;
  }
  // What the window is for, in bold as the panel shows its unknown.
  results_[index(Result::ConcOut)].label.bold = true;
  results_[index(Result::CorrosionRate)].label.bold = true;
  tMessages_.kind = ControlKind::TextBox;
  tMessages_.name = "tMessages";
  tMessages_.multiLine = true;
  tMessages_.readOnly = true;
}

void SulphideCalculatorCtl::Initialize() {
  setCaptions();
  applyLayout();
  run();
}

void SulphideCalculatorCtl::setCaptions() {
  lblConduit_.caption = getText(catalogue::kConduitHeading);
  lblOptConduit_[0].caption = getText(catalogue::kGravityLineCaption);
  lblOptConduit_[1].caption = getText(catalogue::kPressureLineCaption);
  lblFormula_.caption = getText(catalogue::kFormulaHeading);
  lblOptFormula_[0].caption = getText(catalogue::kFirstFormulaCaption + kPrandtlColebrook);
  lblOptFormula_[1].caption = getText(catalogue::kFirstFormulaCaption + kManningStrickler);
  lblGroup_[static_cast<std::size_t>(Group::Pipe)].caption = text(SulphideText::PipeGroup);
  lblGroup_[static_cast<std::size_t>(Group::Water)].caption =
      getText(catalogue::kWaterGroupHeading);
  lblGroup_[static_cast<std::size_t>(Group::Wall)].caption = getText(catalogue::kWallGroupHeading);
  for (const InputSpec& item : inputSpecs())
    inputs_[index(item.id)].label.caption = item.caption.text();
  for (const ResultSpec& item : resultSpecs())
    results_[index(item.id)].label.caption = item.caption.text();
}

// A gravity line shows its flow law and the pipe's hydraulic values and is as long as its
// length; a pressure line runs full for its detention time and shows its diameter alone.
void SulphideCalculatorCtl::applyLayout() {
  const Conduit type = conduit();
  const std::int16_t law = formula();
  const bool gravity = type == Conduit::Gravity;
  lblFormula_.visible = gravity;
  for (int i = 0; i < kFormulaCount; ++i) {
    optFormula_[i].visible = gravity;
    lblOptFormula_[i].visible = gravity;
  }
  for (const InputSpec& item : inputSpecs()) {
    InputRow& row = inputs_[index(item.id)];
    row.label.visible = row.box.visible = applies(item.applies, type, law);
  }
  for (const ResultSpec& item : resultSpecs()) {
    ResultRow& row = results_[index(item.id)];
    row.label.visible = row.box.visible = applies(item.applies, type, law);
  }
}

void SulphideCalculatorCtl::clearResults() {
  for (ResultRow& row : results_) {
    row.box.setText("");
    row.value.reset();
  }
  tMessages_.setText("");
  profile_.clear();
}

Conduit SulphideCalculatorCtl::conduit() const {
  return chosen(optConduit_) == 0 ? Conduit::Gravity : Conduit::Pressure;
}

std::int16_t SulphideCalculatorCtl::formula() const {
  return static_cast<std::int16_t>(chosen(optFormula_));
}

void SulphideCalculatorCtl::optConduit_Click(int index) {
  if (!choose(optConduit_, index)) return;
  applyLayout();
  run();
}

void SulphideCalculatorCtl::optFormula_Click(int index) {
  if (!choose(optFormula_, index)) return;
  applyLayout();
  run();
}

// The pipe's values typed here are the user's own: the calculator no longer overwrites them.
void SulphideCalculatorCtl::typeInput(Input input, std::string text) {
  if (inputSpec(input).group == Group::Pipe) following_ = false;
  inputs_.at(index(input)).box.setText(std::move(text));
}

void SulphideCalculatorCtl::txtInput_Validate(Input) { run(); }

void SulphideCalculatorCtl::txtInput_KeyPress(Input, int keyAscii) {
  if (keyAscii == kEnterKey) run();
}

void SulphideCalculatorCtl::takePipe(const PipeValues& pipe) {
  auto write = [this](Input input, double engineValue) {
    const InputSpec& item = inputSpec(input);
    inputs_[index(input)].box.setText(generalText(engineValue * item.scale, locale_));
  };
  write(Input::Diameter, pipe.diameter);
  write(Input::Roughness, pipe.roughness);
  write(Input::Manning, pipe.coeffManning);
  write(Input::Slope, pipe.slope);
  write(Input::Filling, pipe.filling);
  write(Input::Viscosity, pipe.viscosity);
  // The calculator's flow law, even while a pressure line hides the choice.
  if (pipe.formula >= 0 && pipe.formula < kFormulaCount) {
    for (OptionButton& option : optFormula_) option.value = false;
    optFormula_[pipe.formula].value = true;
    applyLayout();
  }
  run();
}

bool SulphideCalculatorCtl::takeFrom(const OvraCalculatorCtl& panel) {
  const std::optional<PipeValues> pipe = currentPipe(panel);
  if (!pipe) return false;
  takePipe(*pipe);
  return true;
}

void SulphideCalculatorCtl::setFollowing(bool on) { following_ = on; }

void SulphideCalculatorCtl::calculatorChanged(const OvraCalculatorCtl& panel) {
  if (following_) takeFrom(panel);
}

}  // namespace ovra::sulphide
