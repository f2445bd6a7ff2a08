/*
 * Runs one sulphide calculation on a fresh engine. setGiven puts the conduit, formula and given
 * values into it, then runSulphideModel reads back the inputs that apply, the results and the
 * comments. A request that can't be taken ends in UsageError before any result is read, whereas a
 * CalcError is kept beside the result or comments that raised it, so the rest still comes out. The
 * same applies rule decides which inputs may be set and which are listed.
 */
#include "cli/sulphide_model.h"

#include "cli/selection.h"
#include "cli/usage_error.h"
#include "engine/OvraCalculatorCls.h"
#include "panel/panel_script.h"
#include "sulphide/sulphide_fields.h"
#include "texts/command_line_texts.h"
#include "texts/texts.h"

namespace ovra::cli {
namespace {

using Engine = OvraCalculatorCls;
using sulphide::Applies;
using sulphide::Input;

// The help of each option, in the model's order of inputs; the sacrificial layer is the
// window's own, as the engine holds no such value.
struct OptionHelp {
  Input input;
  std::string_view description;
};
// The order here is the order of the command's options and of their help, as sulphideInputs walks
// this table; the outcome lists its inputs in the order of inputSpecs instead.
constexpr OptionHelp kOptionHelp[] = {
    {Input::Diameter, "inside diameter"},
    {Input::Roughness, "operating roughness (formula pc)"},
    {Input::Manning, "Manning-Strickler coefficient (ms)"},
    {Input::Slope, "slope J"},
    {Input::Filling, "filling ratio h/D"},
    {Input::Viscosity, "kinematic viscosity (formula pc)"},
    {Input::Length, "length of the pipe run (gravity line)"},
    {Input::DetentionTime, "residence time (pressure line)"},
    {Input::Bod, "biochemical oxygen demand"},
    {Input::Temperature, "water temperature"},
    {Input::ConcIn, "sulphide concentration flowing in"},
    {Input::Density, "density of the pipe wall material"},
    {Input::Cement, "cement content of the wall material"},
    {Input::CaO, "CaO share of the cement"},
};

sulphide::Conduit conduitOf(const SulphideRequest& r) {
  // Any code other than kGravityLine counts as a pressure line.
  return r.conduit == kGravityLine ? sulphide::Conduit::Gravity : sulphide::Conduit::Pressure;
}

bool applies(Applies rule, const SulphideRequest& r) {
  return sulphide::applies(rule, conduitOf(r), r.formula);
}

// What ovra-calc offers: the inputs the engine holds.
bool offered(const sulphide::InputSpec& input) { return input.set != nullptr; }

const sulphide::InputSpec& inputSpec(std::string_view name) {
  const sulphide::InputSpec* input = sulphide::findInput(name);
  // An input without a setter is refused like an unknown name, so setGiven can call `set`
  // unchecked.
  if (input == nullptr || !offered(*input))
    throw UsageError(formatText(text(CommandLineText::UnknownSulphideInput), {name}));
  return *input;
}

// A result ovra-calc shows for the request's conduit. A pressure line's detention time is
// given, and shown among the results too.
bool shown(const sulphide::ResultSpec& result, const SulphideRequest& r) {
  // The null check comes first because runSulphideModel calls `get` on whatever is shown.
  return result.get != nullptr &&
         (applies(result.applies, r) || result.id == sulphide::Result::DetentionTime);
}

// An option that does not apply to the request's conduit (or its formula, `byFormula`).
[[noreturn]] void refuseOption(const std::string& option, const SulphideRequest& r,
                               bool byFormula) {
  // The conduit is tested first, since for a pressure line the formula is no reason. For a gravity
  // line, an input marked GravityPc under the other formula gets the message that names the
  // formula.
  if (r.conduit != kGravityLine)
    throw UsageError(formatText(text(CommandLineText::NotForPressureLine), {option}));
  if (!byFormula) throw UsageError(formatText(text(CommandLineText::NotForGravityLine), {option}));
  throw UsageError(formatText(text(CommandLineText::NotForGravityLineWithFormula),
                              {option, formulaName(r.formula)}));
}

void setGiven(Engine& engine, const SulphideRequest& r) {
  // Only a typed formula is refused; the default one that comes with a pressure line passes.
  if (r.formulaGiven && r.conduit != kGravityLine) refuseOption("--formula", r, false);
  engine.SewerType(r.conduit);
  engine.Formula(r.formula);
  for (const auto& [name, value] : r.given) {
    const sulphide::InputSpec& entry = inputSpec(name);
    const bool byFormula =
        entry.applies == Applies::GravityPc || entry.applies == Applies::GravityMs;
    const std::string option = "--" + name;
    // Checked before the text is read, so an option out of place is reported as such even when its
    // value is no number either.
    if (!applies(entry.applies, r)) refuseOption(option, r, byFormula);
    const double number = readNumber(value, option);
    // The sulphide window's checks: values the model is not meant for are refused alike.
    if (auto why = sulphide::refusal(entry, number, cliNumbers()))
      throw UsageError(formatText(text(SulphideText::BoxError), {option, *why}));
    // Display units to engine units: with a scale of 100, a typed 80 is set as 0.8. The refusal
    // check above sees the number still in display units.
    entry.set(engine, number / entry.scale);
  }
}

}  // namespace

std::vector<SulphideInputInfo> sulphideInputs() {
  std::vector<SulphideInputInfo> infos;
  for (const OptionHelp& help : kOptionHelp) {
    const sulphide::InputSpec& input = sulphide::inputSpec(help.input);
    infos.push_back({input.name, input.unit, help.description});
  }
  return infos;
}

// Inputs aren't looked at, as they are read back without a chance of a missing value.
bool SulphideOutcome::failed() const {
  if (!commentsError.empty()) return true;
  for (const SulphideValue& result : results)
    if (!result.value) return true;
  return false;
}

SulphideOutcome runSulphideModel(const SulphideRequest& r) {
  Engine engine;
  // Comes before every read: results are computed from the engine's state, and a refused request
  // must leave by exception without an outcome.
  setGiven(engine, r);
  SulphideOutcome out{r.conduit, r.formula, {}, {}, {}, {}};
  // Read back from the engine rather than copied from the request, so defaults appear beside given
  // values; the scale undoes setGiven's division.
  for (const sulphide::InputSpec& entry : sulphide::inputSpecs())
    if (offered(entry) && applies(entry.applies, r))
      out.inputs.push_back(
          {entry.name, entry.caption.text(), entry.unit, entry.get(engine) * entry.scale, ""});
  for (const sulphide::ResultSpec& entry : sulphide::resultSpecs()) {
    if (!shown(entry, r)) continue;
    SulphideValue result{entry.name, entry.caption.text(), entry.unit, std::nullopt, ""};
    // One try for each result, so an error costs only that value. Other exceptions than CalcError
    // pass to the caller.
    try {
      result.value = entry.get(engine);
    } catch (const CalcError& error) {
      result.error = error.what();
    }
    out.results.push_back(std::move(result));
  }
  // The comments can fail on their own, which makes the outcome failed() even when each result has
  // a value.
  try {
    out.comments = messageLines(engine.getComments());
  } catch (const CalcError& error) {
    out.commentsError = error.what();
  }
  return out;
}

}  // namespace ovra::cli
