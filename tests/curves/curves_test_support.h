#pragma once
// A started panel driven to a selection and given values, as the user drives the window.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "panel/OvraCalculatorCtl.h"

namespace ovra::curves {

// Field ids of the panel's boxes that the tests type into or read.
inline constexpr std::int16_t kDiameterField = 2;
inline constexpr std::int16_t kSlopeField = 5;
inline constexpr std::int16_t kFillingField = 6;
inline constexpr std::int16_t kViscosityField = 7;
inline constexpr std::int16_t kFlowField = 9;
inline constexpr std::int16_t kVelocityField = 10;

inline void typeField(OvraCalculatorCtl& panel, std::int16_t fieldId, const std::string& text) {
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i)
    if (panel.txtInput(i).visible && panel.txtInput(i).fieldId == fieldId)
      return panel.typeInput(i, text);
  ADD_FAILURE() << "no input box shows field " << fieldId;
}

inline std::string outputOf(const OvraCalculatorCtl& panel, std::int16_t fieldId) {
  for (int i = 0; i < OvraCalculatorCtl::kOutputRows; ++i)
    if (panel.txtOutput(i).visible && panel.txtOutput(i).fieldId == fieldId)
      return panel.txtOutput(i).text();
  return "<none>";
}

inline void pressEnter(OvraCalculatorCtl& panel) {
  panel.txtInput_KeyPress(0, OvraCalculatorCtl::kEnterKey);
}

// A panel started in `locale`, with function, formula and mode clicked (detailed first when
// the function needs it), `given` typed and Enter pressed.
inline OvraCalculatorCtl startedPanel(
    int function, int formula, int mode,
    const std::vector<std::pair<std::int16_t, std::string>>& given,
    NumberLocale locale = NumberLocale::enUS()) {
  OvraCalculatorCtl panel(std::move(locale));
  panel.Initialize();
  panel.optMode_Click(1);
  panel.optFormula_Click(formula);
  panel.optFunct_Click(function);
  panel.optMode_Click(mode);
  for (const auto& [field, text] : given) typeField(panel, field, text);
  pressEnter(panel);
  return panel;
}

}  // namespace ovra::curves
