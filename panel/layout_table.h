#pragma once
// Which rows and options the panel shows for each function, formula and mode.

#include <array>
#include <cstdint>

#include "panel/fields.h"

namespace ovra {

inline constexpr int kInputRows = 7;
inline constexpr int kOutputRows = 8;

// Caption text id and field id of one row; a hidden row has both 0.
struct RowEntry {
  std::int16_t captionId = 0;
  std::int16_t fieldId = 0;

  bool shown() const { return fieldId != 0; }
  bool operator==(const RowEntry&) const = default;
};

struct LayoutRows {
  std::array<RowEntry, kInputRows> inputs;
  std::array<RowEntry, kOutputRows> outputs;  // row 0, the unknown, is the bold one
};

// Enabled and visible states of the options the layout governs.
struct OptionStates {
  bool simpleModeEnabled = true;      // the simple mode option
  bool manningEnabled = true;         // the Manning-Strickler option
  bool functions4And5Enabled = true;  // the roughness and critical-slope options
  bool functions3To5Visible = true;   // the slope, roughness and critical-slope options and
                                      // their captions
};

// A detailed Prandtl-Colebrook calculation takes the typed viscosity; every other run takes
// the default water, and the first three functions then show no viscosity row.
constexpr bool showsViscosity(std::int16_t formula, std::int16_t mode) {
  const FlowLaw* law = flowLaw(formula);
  return law != nullptr && law->usesViscosity && mode == code(Mode::Detailed);
}

// Rows for function 0 to 5, formula 0 to 1, mode 0 to 1; other codes give hidden rows.
LayoutRows layoutRows(std::int16_t function, std::int16_t formula, std::int16_t mode);

OptionStates optionStates(std::int16_t function, std::int16_t formula, std::int16_t mode);

}  // namespace ovra
