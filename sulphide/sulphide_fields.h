#pragma once
// The inputs and results of the sulphide and corrosion model, one table row each: the box's
// caption, the scale of its display unit, the conduits and formulas it applies to, the values
// the model is meant for, and the engine's accessors. The window's model and ovra-calc
// sulphide both read this table, so they show the same values and refuse the same inputs.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/OvraCalculatorCls.h"
#include "engine/engine_constants.h"
#include "number_text/number_text.h"
#include "texts/sulphide_texts.h"

namespace ovra::sulphide {

// The engine's SewerType.
enum class Conduit : std::int16_t { Gravity = kGravityLine, Pressure = kPressureLine };

// The window's three groups of rows.
enum class Group { Pipe, Water, Wall };

enum class Input {
  Diameter,
  Roughness,
  Manning,
  Slope,
  Filling,
  Viscosity,
  Length,
  DetentionTime,
  Bod,
  Temperature,
  ConcIn,
  Density,
  Cement,
  CaO,
  SacrificialLayer,
  Count
};

enum class Result {
  DetentionTime,
  ConcLimit,
  ConcOut,
  FluxToAtmosphere,
  FluxToPipeWall,
  Alkalinity,
  CorrosionRate,
  ServiceLife,
  Count
};

inline constexpr std::size_t kInputCount = static_cast<std::size_t>(Input::Count);
inline constexpr std::size_t kResultCount = static_cast<std::size_t>(Result::Count);

// Where a row applies.
enum class Applies { Both, Gravity, GravityPc, GravityMs, Pressure };
bool applies(Applies rule, Conduit conduit, std::int16_t formula);

// The temperature range the model is meant for, °C. The build-up laws correct the BOD by
// 1.07^(T - 20), fitted to municipal sewage, whose temperature lies between a few degrees in
// winter and about 30 °C; 0 to 40 °C takes in every such sewage (and warm trade effluent)
// while refusing what cannot be liquid sewage at all.
inline constexpr double kMinTemperature = 0;   // °C
inline constexpr double kMaxTemperature = 40;  // °C
inline constexpr double kMaxCaOShare = 1;      // a share of the cement

// Accepted values of an input, in display units.
struct Range {
  enum class Kind { Any, AtLeast, Above, Between, AboveUpTo };
  Kind kind = Kind::Any;
  double low = 0;
  double high = 0;
  bool accepts(double value) const;
};

// A catalogue text id, or a named text where the catalogue has none (id 0).
struct Caption {
  int catalogueId = 0;
  const NamedText& (*own)() = nullptr;
  std::string text() const;
};

// A named text of any area, for a caption table.
template <auto id>
const NamedText& named() {
  return namedText(id);
}

struct InputSpec {
  Input id;
  std::string_view name;  // as ovra-calc spells its option
  std::string_view unit;  // the display unit
  Caption caption;
  double scale;  // display value = engine value × scale
  Applies applies;
  Group group;
  Range range;
  void (*set)(OvraCalculatorCls&, double);  // null for a value the engine does not hold
  double (*get)(const OvraCalculatorCls&);
};

struct ResultSpec {
  Result id;
  std::string_view name;  // as ovra-calc names it
  std::string_view unit;  // the display unit
  Caption caption;
  Applies applies;
  Group group;
  const char* pattern;                      // number format of its box
  double (*get)(const OvraCalculatorCls&);  // null for the service life, the model's own
};

std::span<const InputSpec> inputSpecs();
std::span<const ResultSpec> resultSpecs();
const InputSpec& inputSpec(Input id);
const ResultSpec& resultSpec(Result id);
// The row of an ovra-calc option name ("bod"), or null.
const InputSpec* findInput(std::string_view name);

// The box's name in messages: its caption without the closing colon.
std::string boxName(const Caption& caption);

// The message refusing `value` (display units) for `input`, which names the box and the
// accepted range, numbers written by `locale`; nothing when the value is accepted.
std::optional<std::string> refusal(const InputSpec& input, double value,
                                   const NumberLocale& locale);

}  // namespace ovra::sulphide
