#include "cli/sulphide_model.h"

#include "cli/panel_driver.h"
#include "cli/selection.h"
#include "cli/usage_error.h"
#include "engine/OvraCalculatorCls.h"
#include "panel/fields.h"
#include "sulphide/sulphide_fields.h"
#include "texts/command_line_texts.h"
#include "texts/texts.h"

namespace ovra::cli {
namespace {

using Engine = OvraCalculatorCls;

enum class Applies { Both, Gravity, GravityPc, GravityMs, Pressure };

// An input: display value = engine value × scale, as the panel converts.
struct InputSpec {
  std::string_view name;
  std::string_view unit;
  double scale;
  int labelId;
  Applies applies;
  std::string_view description;
  void (*set)(Engine&, double);
  double (*get)(const Engine&);
};

// An input the panel shows too, with the panel's unit, scale, caption and accessors.
constexpr InputSpec panelInput(std::string_view name, Field field, Applies applies,
                               std::string_view description) {
  const FieldSpec& item = fieldSpec(field);
  return {name, item.unit, item.factor, item.captionId, applies, description, item.set, item.get};
}

constexpr InputSpec kInputs[] = {
    panelInput("diameter", Field::Diameter, Applies::Both, "inside diameter"),
    panelInput("roughness", Field::Roughness, Applies::GravityPc,
               "operating roughness (formula pc)"),
    panelInput("manning", Field::Manning, Applies::GravityMs, "Manning-Strickler coefficient (ms)"),
    panelInput("slope", Field::Slope, Applies::Gravity, "slope J"),
    panelInput("filling", Field::Filling, Applies::Gravity, "filling ratio h/D"),
    panelInput("viscosity", Field::Viscosity, Applies::GravityPc,
               "kinematic viscosity (formula pc)"),
    {"length", "m", 1, 62, Applies::Gravity, "length of the pipe run (gravity line)",
     [](Engine& e, double v) { e.Length(v); }, [](const Engine& e) { return e.Length(); }},
    {"residence-time", "s", 1, 66, Applies::Pressure, "residence time (pressure line)",
     [](Engine& e, double v) { e.ResidenceTime(v); },
     [](const Engine& e) { return e.ResidenceTime(); }},
    {"bod", "mg/l", 1, 60, Applies::Both, "biochemical oxygen demand",
     [](Engine& e, double v) { e.WaterBOD(v); }, [](const Engine& e) { return e.WaterBOD(); }},
    {"temperature", "°C", 1, 61, Applies::Both, "water temperature",
     [](Engine& e, double v) { e.WaterTemp(v); }, [](const Engine& e) { return e.WaterTemp(); }},
    {"sulphide-in", "mg/l", 1, 67, Applies::Both, "sulphide concentration flowing in",
     [](Engine& e, double v) { e.WaterSulphideConcIn(v); },
     [](const Engine& e) { return e.WaterSulphideConcIn(); }},
    {"density", "kg/m³", 1, 63, Applies::Both, "density of the pipe wall material",
     [](Engine& e, double v) { e.PipeWallMaterialDensity(v); },
     [](const Engine& e) { return e.PipeWallMaterialDensity(); }},
    {"cement", "kg/m³", 1, 64, Applies::Both, "cement content of the wall material",
     [](Engine& e, double v) { e.PipeWallCementContent(v); },
     [](const Engine& e) { return e.PipeWallCementContent(); }},
    {"cao", "-", 1, 65, Applies::Both, "CaO share of the cement",
     [](Engine& e, double v) { e.PipeWallCementCaOContent(v); },
     [](const Engine& e) { return e.PipeWallCementCaOContent(); }},
};

// A result; the catalogue has labels for some, the others have a named text.
struct ResultSpec {
  std::string_view name;
  std::string_view unit;
  int labelId;  // 0: use `ownLabel`
  CommandLineText ownLabel;
  bool gravityOnly;  // a pressure line has no such value (the engine reads 0)
  double (*get)(const Engine&);
};

constexpr CommandLineText kNoOwnLabel = CommandLineText::Count;  // the catalogue has it

constexpr ResultSpec kResults[] = {
    {"residence-time", "s", 66, kNoOwnLabel, false,
     [](const Engine& e) { return e.ResidenceTime(); }},
    {"sulphide-limit", "mg/l", 0, CommandLineText::SulphideLimitCaption, true,
     [](const Engine& e) { return e.WaterSulphideConcLimit(); }},
    {"sulphide-out", "mg/l", 68, kNoOwnLabel, false,
     [](const Engine& e) { return e.WaterSulphideConcOut(); }},
    {"flux-atmosphere", "g/m²/h", 69, kNoOwnLabel, true,
     [](const Engine& e) { return e.SulphideFluxToAtmosphere(); }},
    {"flux-pipe-wall", "g/m²/h", 0, CommandLineText::SulphideFluxToPipeWallCaption, true,
     [](const Engine& e) { return e.SulphideFluxToPipeWall(); }},
    {"alkalinity", "-", 0, CommandLineText::WallAlkalinityCaption, false,
     [](const Engine& e) { return e.PipeMaterialAlkalinity(); }},
    {"corrosion-rate", "mm/yr", 70, kNoOwnLabel, true,
     [](const Engine& e) { return e.PipeWallCorrosionRate(); }},
};

bool applies(Applies rule, const SulphideRequest& r) {
  const bool gravity = r.conduit == kGravityLine;
  switch (rule) {
    case Applies::Both:
      return true;
    case Applies::Gravity:
      return gravity;
    case Applies::GravityPc:
      return gravity && r.formula == code(Formula::PrandtlColebrook);
    case Applies::GravityMs:
      return gravity && r.formula == code(Formula::ManningStrickler);
    case Applies::Pressure:
      return !gravity;
  }
  return false;
}

const InputSpec& inputSpec(std::string_view name) {
  for (const InputSpec& entry : kInputs)
    if (entry.name == name) return entry;
  throw UsageError(formatText(text(CommandLineText::UnknownSulphideInput), {name}));
}

// An option that does not apply to the request's conduit (or its formula, `byFormula`).
[[noreturn]] void refuseOption(const std::string& option, const SulphideRequest& r,
                               bool byFormula) {
  if (r.conduit != kGravityLine)
    throw UsageError(formatText(text(CommandLineText::NotForPressureLine), {option}));
  if (!byFormula) throw UsageError(formatText(text(CommandLineText::NotForGravityLine), {option}));
  throw UsageError(formatText(text(CommandLineText::NotForGravityLineWithFormula),
                              {option, formulaName(r.formula)}));
}

void setGiven(Engine& engine, const SulphideRequest& r) {
  if (r.formulaGiven && r.conduit != kGravityLine) refuseOption("--formula", r, false);
  engine.SewerType(r.conduit);
  engine.Formula(r.formula);
  for (const auto& [name, value] : r.given) {
    const InputSpec& entry = inputSpec(name);
    const bool byFormula =
        entry.applies == Applies::GravityPc || entry.applies == Applies::GravityMs;
    const std::string option = "--" + name;
    if (!applies(entry.applies, r)) refuseOption(option, r, byFormula);
    const double number = readNumber(value, option);
    // The sulphide window's checks: values the model is not meant for are refused alike.
    if (const sulphide::InputSpec* checked = sulphide::findInput(name))
      if (auto why = sulphide::refusal(*checked, number, cliNumbers()))
        throw UsageError(formatText(text(SulphideText::BoxError), {option, *why}));
    entry.set(engine, number / entry.scale);
  }
}

}  // namespace

std::vector<SulphideInputInfo> sulphideInputs() {
  std::vector<SulphideInputInfo> infos;
  for (const InputSpec& entry : kInputs)
    infos.push_back({entry.name, entry.unit, entry.description});
  return infos;
}

bool SulphideOutcome::failed() const {
  if (!commentsError.empty()) return true;
  for (const SulphideValue& result : results)
    if (!result.value) return true;
  return false;
}

SulphideOutcome runSulphideModel(const SulphideRequest& r) {
  Engine engine;
  setGiven(engine, r);
  SulphideOutcome out{r.conduit, r.formula, {}, {}, {}, {}};
  for (const InputSpec& entry : kInputs)
    if (applies(entry.applies, r))
      out.inputs.push_back(
          {entry.name, getText(entry.labelId), entry.unit, entry.get(engine) * entry.scale, ""});
  for (const ResultSpec& entry : kResults) {
    if (entry.gravityOnly && r.conduit != kGravityLine) continue;
    SulphideValue result{entry.name,
                         entry.labelId ? getText(entry.labelId) : std::string(text(entry.ownLabel)),
                         entry.unit, std::nullopt, ""};
    try {
      result.value = entry.get(engine);
    } catch (const CalcError& error) {
      result.error = error.what();
    }
    out.results.push_back(std::move(result));
  }
  try {
    out.comments = messageLines(engine.getComments());
  } catch (const CalcError& error) {
    out.commentsError = error.what();
  }
  return out;
}

}  // namespace ovra::cli
