/*
 * Two compile-time tables describe the model's inputs and results, and the functions below them
 * look up rows, decide where a row applies, check a value and word its refusal. A run walks the
 * input rows, tests each shown box with refusal() in display units, divides the accepted value by
 * the row's scale and hands it to the row's setter. The results are then read through the getters
 * of the second table. The tables are constant, so no call here depends on an earlier one. Rows
 * are found by enum value used as index, so their order must follow the enums.
 */
#include "sulphide/sulphide_fields.h"

#include <array>

#include "panel/fields.h"
#include "texts/command_line_texts.h"
#include "texts/texts.h"

namespace ovra::sulphide {
namespace {

using Engine = OvraCalculatorCls;
using Kind = Range::Kind;

constexpr Range kAny{};
// Zero itself is accepted. The third member is the upper bound, which this kind never reads.
constexpr Range kNotNegative{Kind::AtLeast, 0, 0};
constexpr Range kPositive{Kind::Above, 0, 0};
constexpr Range kTemperature{Kind::Between, kMinTemperature, kMaxTemperature};
// The lower bound is excluded and the upper included: a share of 0 is refused, 1 is accepted and
// 1.2 is refused.
constexpr Range kShare{Kind::AboveUpTo, 0, kMaxCaOShare};

// A caption of the catalogue, or a named text of any area.
constexpr Caption catalogue(int id) { return {id, nullptr}; }
template <auto id>
constexpr Caption own() {
  // Stores the address of the function, not its text, so the table can be built at compile time
  // and the language is chosen only when Caption::text() runs. Id 0 is what sends text() to this
  // pointer.
  return {0, named<id>};
}

// An input of the calculator's panel, with its caption, scale and accessors. The pipe's
// values carry no range of their own: the engine checks them when it computes the flow
// velocity, with its own messages.
constexpr InputSpec pipeInput(Input id, std::string_view name, Field field, Applies applies) {
  // Unit, caption, factor and accessors come from the panel's own field table, so both windows
  // scale a pipe value alike. With a factor of 1000, for example, a box showing 300 would set 0.3
  // in the engine.
  const FieldSpec& item = fieldSpec(field);
  const Caption caption = catalogue(item.captionId);
  return {id,      name,        item.unit, caption,  item.factor,
          applies, Group::Pipe, kAny,      item.set, item.get};
}

// A value of the sulphide model itself, in the engine's unit.
constexpr InputSpec modelInput(Input id, std::string_view name, std::string_view unit,
                               Caption caption, Applies applies, Group group, Range range,
                               void (*set)(Engine&, double), double (*get)(const Engine&)) {
  // The scale of 1 means the box's number goes to the engine unchanged. Set and get may be null
  // for a value the engine does not hold, so callers test them before use.
  return {id, name, unit, caption, 1, applies, group, range, set, get};
}

// A wall material needs a density above 0, as the alkalinity divides by it, and cement with
// lime in it: the corrosion rate divides by the alkalinity, which is 0 without either.
constexpr std::array<InputSpec, kInputCount> kInputs{{
    pipeInput(Input::Diameter, "diameter", Field::Diameter, Applies::Both),
    pipeInput(Input::Roughness, "roughness", Field::Roughness, Applies::GravityPc),
    pipeInput(Input::Manning, "manning", Field::Manning, Applies::GravityMs),
    pipeInput(Input::Slope, "slope", Field::Slope, Applies::Gravity),
    pipeInput(Input::Filling, "filling", Field::Filling, Applies::Gravity),
    pipeInput(Input::Viscosity, "viscosity", Field::Viscosity, Applies::GravityPc),
    modelInput(
        Input::Length, "length", "m", catalogue(62), Applies::Gravity, Group::Water, kNotNegative,
        [](Engine& e, double v) { e.Length(v); }, [](const Engine& e) { return e.Length(); }),
    modelInput(
        Input::DetentionTime, "residence-time", "s", catalogue(66), Applies::Pressure, Group::Water,
        kNotNegative, [](Engine& e, double v) { e.ResidenceTime(v); },
        [](const Engine& e) { return e.ResidenceTime(); }),
    modelInput(
        Input::Bod, "bod", "mg/l", catalogue(60), Applies::Both, Group::Water, kNotNegative,
        [](Engine& e, double v) { e.WaterBOD(v); }, [](const Engine& e) { return e.WaterBOD(); }),
    modelInput(
        Input::Temperature, "temperature", "°C", catalogue(61), Applies::Both, Group::Water,
        kTemperature, [](Engine& e, double v) { e.WaterTemp(v); },
        [](const Engine& e) { return e.WaterTemp(); }),
    modelInput(
        Input::ConcIn, "sulphide-in", "mg/l", catalogue(67), Applies::Both, Group::Water,
        kNotNegative, [](Engine& e, double v) { e.WaterSulphideConcIn(v); },
        [](const Engine& e) { return e.WaterSulphideConcIn(); }),
    modelInput(
        Input::Density, "density", "kg/m³", catalogue(63), Applies::Both, Group::Wall, kPositive,
        [](Engine& e, double v) { e.PipeWallMaterialDensity(v); },
        [](const Engine& e) { return e.PipeWallMaterialDensity(); }),
    modelInput(
        Input::Cement, "cement", "kg/m³", catalogue(64), Applies::Both, Group::Wall, kPositive,
        [](Engine& e, double v) { e.PipeWallCementContent(v); },
        [](const Engine& e) { return e.PipeWallCementContent(); }),
    modelInput(
        Input::CaO, "cao", "-", catalogue(65), Applies::Both, Group::Wall, kShare,
        [](Engine& e, double v) { e.PipeWallCementCaOContent(v); },
        [](const Engine& e) { return e.PipeWallCementCaOContent(); }),
    modelInput(Input::SacrificialLayer, "sacrificial-layer", "mm",
               own<SulphideText::SacrificialLayer>(), Applies::Gravity, Group::Wall, kNotNegative,
               nullptr, nullptr),
}};

// The captions without a catalogue text are those ovra-calc prints. A pressure line has a
// detention time but no limit, flux or corrosion (the engine reads 0 there); its detention
// time is an input.
constexpr std::array<ResultSpec, kResultCount> kResults{{
    {Result::DetentionTime, "residence-time", "s", catalogue(66), Applies::Gravity, Group::Water,
     "#,##0", [](const Engine& e) { return e.ResidenceTime(); }},
    {Result::ConcLimit, "sulphide-limit", "mg/l", own<CommandLineText::SulphideLimitCaption>(),
     Applies::Gravity, Group::Water, "#,##0.000",
     [](const Engine& e) { return e.WaterSulphideConcLimit(); }},
    {Result::ConcOut, "sulphide-out", "mg/l", catalogue(68), Applies::Both, Group::Water,
     "#,##0.000", [](const Engine& e) { return e.WaterSulphideConcOut(); }},
    {Result::FluxToAtmosphere, "flux-atmosphere", "g/m²/h", catalogue(69), Applies::Gravity,
     Group::Wall, "#,##0.000", [](const Engine& e) { return e.SulphideFluxToAtmosphere(); }},
    {Result::FluxToPipeWall, "flux-pipe-wall", "g/m²/h",
     own<CommandLineText::SulphideFluxToPipeWallCaption>(), Applies::Gravity, Group::Wall,
     "#,##0.000", [](const Engine& e) { return e.SulphideFluxToPipeWall(); }},
    {Result::Alkalinity, "alkalinity", "-", own<CommandLineText::WallAlkalinityCaption>(),
     Applies::Both, Group::Wall, "#,##0.000",
     [](const Engine& e) { return e.PipeMaterialAlkalinity(); }},
    {Result::CorrosionRate, "corrosion-rate", "mm/yr", catalogue(70), Applies::Gravity, Group::Wall,
     "#,##0.00", [](const Engine& e) { return e.PipeWallCorrosionRate(); }},
    {Result::ServiceLife, "service-life", "yr", own<SulphideText::ServiceLife>(), Applies::Gravity,
     Group::Wall, "#,##0.0", nullptr},
}};

}  // namespace

// The formula matters only on a gravity line. A pressure line hides the Manning and roughness rows
// whichever formula is still chosen, because both rules test the conduit first.
bool applies(Applies rule, Conduit conduit, std::int16_t formula) {
  const bool gravity = conduit == Conduit::Gravity;
  switch (rule) {
    case Applies::Both:
      return true;
    case Applies::Gravity:
      return gravity;
    case Applies::GravityPc:
      return gravity && formula == kPrandtlColebrook;
    case Applies::GravityMs:
      return gravity && formula == kManningStrickler;
    case Applies::Pressure:
      return !gravity;
  }
  return false;
}

// Each bounded kind is written as comparisons that must hold, so a NaN fails them and is refused;
// Any accepts it.
bool Range::accepts(double value) const {
  switch (kind) {
    case Kind::Any:
      return true;
    case Kind::AtLeast:
      return value >= low;
    case Kind::Above:
      return value > low;
    case Kind::Between:
      // Both ends belong to the range: for the temperature 0 and 40 pass, while 40.5 does not.
      return value >= low && value <= high;
    case Kind::AboveUpTo:
      return value > low && value <= high;
  }
  return false;
}

std::string Caption::text() const {
  // An id of 0 calls the function pointer, so a caption without a catalogue id must carry one. A
  // default-made Caption has neither and must not reach this line.
  return catalogueId != 0 ? getText(catalogueId) : std::string(inDisplayLanguage(own()));
}

std::span<const InputSpec> inputSpecs() { return kInputs; }
std::span<const ResultSpec> resultSpecs() { return kResults; }
// The enum value is the position in the table, so a new input needs its row at the same place as
// its enumerator. Passing Input::Count throws std::out_of_range.
const InputSpec& inputSpec(Input id) { return kInputs.at(static_cast<std::size_t>(id)); }
const ResultSpec& resultSpec(Result id) { return kResults.at(static_cast<std::size_t>(id)); }

// The match is exact, case included: "bod" finds a row, "BOD" gives null. The pointer leads into
// the constant table, so it stays valid and the caller must not delete it.
const InputSpec* findInput(std::string_view name) {
  for (const InputSpec& item : kInputs)
    if (item.name == name) return &item;
  return nullptr;
}

// French writes a (narrow) no-break space before the colon.
std::string boxName(const Caption& caption) {
  std::string name = caption.text();
  constexpr std::string_view kEnds[] = {":", " ", "\u00A0", "\u202F"};
  // Passes repeat until one removes nothing, since the endings can come in either order. "Length:
  // " loses its space in the first pass and its colon in the second; the third changes nothing and
  // ends the loop. Each further pass needs a shorter name, so the loop must end.
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (std::string_view end : kEnds)
      if (name.ends_with(end)) {
        // The length is that of the whole ending in bytes, as a no-break space takes more than one
        // byte in UTF-8; cutting a single char would leave a broken character.
        name.erase(name.size() - end.size());
        trimmed = true;
      }
  }
  return name;
}

// The value must be in display units, as the bounds are. A temperature of 45 gets the Between
// message with the box's name, 0 and 40.
std::optional<std::string> refusal(const InputSpec& input, double value,
                                   const NumberLocale& locale) {
  const Range& range = input.range;
  if (range.accepts(value)) return std::nullopt;
  const std::string box = boxName(input.caption);
  // Written before the switch because each refusing kind quotes the lower bound; the upper one is
  // formatted only where the kind has it.
  const std::string low = generalText(range.low, locale);
  switch (range.kind) {
    case Kind::AtLeast:
      return formatText(text(SulphideText::RangeAtLeast), {box, low});
    case Kind::Above:
      return formatText(text(SulphideText::RangeAbove), {box, low});
    case Kind::Between:
      return formatText(text(SulphideText::RangeBetween),
                        {box, low, generalText(range.high, locale)});
    case Kind::AboveUpTo:
      return formatText(text(SulphideText::RangeAboveUpTo),
                        {box, low, generalText(range.high, locale)});
    // Any accepts every value, so the early return has already left; the case keeps the switch
    // complete.
    case Kind::Any:
      break;
  }
  return std::nullopt;
}

}  // namespace ovra::sulphide
