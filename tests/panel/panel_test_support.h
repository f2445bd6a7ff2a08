#pragma once
// Small helpers for driving the panel as a user does and reading its boxes by field id.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/OvraCalculatorCtl.h"
#include "texts/calc_error.h"

namespace ovra {

// Text of the output box holding `field`, or "<none>" when no output row holds it.
inline std::string outputOf(const OvraCalculatorCtl& panel, Field field) {
  for (int i = 0; i < OvraCalculatorCtl::kOutputRows; ++i)
    if (panel.txtOutput(i).fieldId == fieldId(field)) return panel.txtOutput(i).text();
  return "<none>";
}

// Types `text` into the input box holding `field`; fails the test when there is none.
inline void typeField(OvraCalculatorCtl& panel, Field field, const std::string& text) {
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i) {
    if (panel.txtInput(i).fieldId == fieldId(field)) return panel.typeInput(i, text);
  }
  ADD_FAILURE() << "no input box holds field " << fieldId(field);
}

// One box's text as a test table types it.
struct Typed {
  Field field;
  const char* text;
};

inline void typeAll(OvraCalculatorCtl& panel, const std::vector<Typed>& typed) {
  for (const Typed& t : typed) typeField(panel, t.field, t.text);
}

inline void pressEnter(OvraCalculatorCtl& panel) {
  panel.txtInput_KeyPress(0, OvraCalculatorCtl::kEnterKey);
}

// The description of the error `action` raises, or "" when it raises none.
template <typename Action>
std::string errorOf(Action action) {
  try {
    action();
  } catch (const CalcError& error) {
    return error.what();
  }
  return "";
}

// The results every run shows after its unknown, read back from the panel's own engine,
// where a successful run has left the values it computed them from.
inline void expectFlowOutputs(const OvraCalculatorCtl& panel, bool detailed) {
  const OvraCalculatorCls& e = panel.engine();
  const NumberLocale& l = panel.locale();
  EXPECT_EQ(outputOf(panel, Field::FlowRate), formatPattern(e.FlowRate() * 1000, "#,##0.0", l));
  EXPECT_EQ(outputOf(panel, Field::Velocity), formatPattern(e.FlowVelocity(), "#,##0.00", l));
  const Field detailedOnly[] = {Field::WettedPerimeter, Field::WettedSection,
                                Field::HydraulicRadius, Field::Reynolds};
  if (!detailed) {
    for (Field field : detailedOnly) EXPECT_EQ(outputOf(panel, field), "<none>");
    return;
  }
  EXPECT_EQ(outputOf(panel, Field::WettedPerimeter), formatPattern(e.WettetArc(), "#,##0.000", l));
  EXPECT_EQ(outputOf(panel, Field::WettedSection),
            formatPattern(e.WettetSection(), "#,##0.000", l));
  EXPECT_EQ(outputOf(panel, Field::HydraulicRadius),
            formatPattern(e.HydraulicRadius(), "#,##0.000", l));
  EXPECT_EQ(outputOf(panel, Field::Reynolds), formatPattern(e.ReynoldsNumber(), "#,##0", l));
}

// Every shown output row holds a result: no input write came after an output.
inline void expectEveryShownOutputFilled(const OvraCalculatorCtl& panel) {
  for (int i = 0; i < OvraCalculatorCtl::kOutputRows; ++i) {
    const TextBox& box = panel.txtOutput(i);
    EXPECT_EQ(box.text().empty(), !box.visible) << "output row " << i;
  }
}

}  // namespace ovra
