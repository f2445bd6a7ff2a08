#pragma once
// A started panel driven to a selection and given values, as the user drives the window.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "panel/OvraCalculatorCtl.h"
#include "panel/fields.h"

namespace ovra::curves {

inline void typeField(OvraCalculatorCtl& panel, Field field, const std::string& text) {
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i)
    if (panel.txtInput(i).visible && panel.txtInput(i).fieldId == fieldId(field))
      return panel.typeInput(i, text);
  ADD_FAILURE() << "no input box shows field " << fieldId(field);
}

// The text of the output box holding field id `id`, or "<none>" when no shown box does.
inline std::string outputOf(const OvraCalculatorCtl& panel, std::int16_t id) {
  for (int i = 0; i < OvraCalculatorCtl::kOutputRows; ++i)
    if (panel.txtOutput(i).visible && panel.txtOutput(i).fieldId == id)
      return panel.txtOutput(i).text();
  return "<none>";
}
inline std::string outputOf(const OvraCalculatorCtl& panel, Field field) {
  return outputOf(panel, fieldId(field));
}

inline void pressEnter(OvraCalculatorCtl& panel) {
  panel.txtInput_KeyPress(0, OvraCalculatorCtl::kEnterKey);
}

// A panel started in `locale`, with function, formula and mode clicked (detailed first, for
// the functions that need it), `given` typed and Enter pressed.
inline OvraCalculatorCtl startedPanel(Function function, Formula formula, Mode mode,
                                      const std::vector<std::pair<Field, std::string>>& given,
                                      NumberLocale locale = NumberLocale::enUS()) {
  OvraCalculatorCtl panel(std::move(locale));
  panel.Initialize();
  panel.optMode_Click(Mode::Detailed);
  panel.optFormula_Click(formula);
  panel.optFunct_Click(function);
  panel.optMode_Click(mode);
  for (const auto& [field, text] : given) typeField(panel, field, text);
  pressEnter(panel);
  return panel;
}

}  // namespace ovra::curves
