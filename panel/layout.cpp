// Layout by function, formula and mode: option states and the rows of both columns.

#include "panel/OvraCalculatorCtl.h"
#include "panel/layout_table.h"
#include "texts/texts.h"

namespace ovra {

void OvraCalculatorCtl::setupLayout() {
  applyLayout(chosenIndex(optFunct_.data(), kFunctionCount),
              chosenIndex(optFormula_.data(), kFormulaCount),
              chosenIndex(optMode_.data(), kModeCount));
}

// The chosen option of a group never changes here: a disabled or hidden option can stay
// chosen, and the rows follow the chosen codes.
void OvraCalculatorCtl::applyLayout(std::int16_t function, std::int16_t formula,
                                    std::int16_t mode) {
  const OptionStates states = optionStates(function, formula, mode);
  optMode_[code(Mode::Simple)].enabled = states.simpleModeEnabled;
  optFormula_[code(Formula::ManningStrickler)].enabled = states.manningEnabled;
  optFunct_[code(Function::Roughness)].enabled = states.functions4And5Enabled;
  optFunct_[code(Function::CriticalSlope)].enabled = states.functions4And5Enabled;
  for (int i = code(Function::Slope); i <= code(Function::CriticalSlope); ++i) {
    optFunct_[i].visible = states.functions3To5Visible;
    lblOptFunct_[i].visible = states.functions3To5Visible;
  }

  const LayoutRows rows = layoutRows(function, formula, mode);
  for (std::int16_t i = 0; i < kInputRows; ++i) {
    const RowEntry& row = rows.inputs[i];
    if (row.shown())
      setInputRow(i, row.fieldId, true, getText(row.captionId),
                  initialInputText(*inputField(row.fieldId)), false);
    else
      setInputRow(i, 0, false, "", "", false);
  }
  for (std::int16_t i = 0; i < kOutputRows; ++i) {
    const RowEntry& row = rows.outputs[i];
    if (row.shown())
      setOutputRow(i, row.fieldId, true, getText(row.captionId), "", i == 0);
    else
      setOutputRow(i, 0, false, "", "", false);
  }
}

}  // namespace ovra
