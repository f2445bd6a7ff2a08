#pragma once
// The known batch column a header name most likely means: an engineer's header is often a
// column name with a unit ("diameter_mm", "diameter (mm)"), a caption of the window in any of
// its languages ("Slope J (mm/m)") or the symbol of a quantity ("DN", "kb").

#include <string>
#include <string_view>

#include "panel/fields.h"

namespace ovra::records {

// The columns that choose a row's calculation.
inline constexpr std::string_view kFunctionColumn = "function";
inline constexpr std::string_view kFormulaColumn = "formula";
inline constexpr std::string_view kModeColumn = "mode";

// The given values a batch row takes, in the order of the command line's options.
inline constexpr Field kGivenColumns[] = {
    Field::Diameter, Field::Roughness,  Field::Manning,
    Field::Slope,    Field::Filling,    Field::Viscosity,
    Field::FlowRate, Field::SewageType, Field::MinimumShearStress,
};

// `text` lower-cased in ASCII.
std::string lowerCase(std::string_view text);

// The known column name nearest to `name`: a function, formula or mode column, or an input.
std::string_view nearestColumnName(std::string_view name);

}  // namespace ovra::records
