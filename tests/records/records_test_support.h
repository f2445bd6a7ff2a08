#pragma once
// Panels for the records tests: started in a given number format, driven by their own
// events, and what they show written out so two panels can be compared.

#include <string>
#include <vector>

#include "panel/OvraCalculatorCtl.h"
#include "texts/calc_error.h"

namespace ovra::records {

inline OvraCalculatorCtl startedPanel(NumberLocale locale) {
  OvraCalculatorCtl panel(std::move(locale));
  panel.Initialize();
  return panel;
}

// A box's text with its number in one spelling, so panels in different number formats
// compare equal when they show the same numbers.
inline std::string sameSpelling(const std::string& text, const NumberLocale& locale) {
  try {
    return generalText(textToDouble(text, locale), NumberLocale::enUS());
  } catch (const CalcError&) {
    return text;
  }
}

// Every control with what a user sees of it: visible, enabled, chosen, caption or text.
inline std::vector<std::string> shown(const OvraCalculatorCtl& panel) {
  std::vector<std::string> lines;
  panel.forEachControl([&](const Control& control) {
    std::string line = control.objectName() + (control.visible ? " shown" : " hidden");
    switch (control.kind) {
      case ControlKind::Label:
        line += " '" + static_cast<const Label&>(control).caption + "'";
        break;
      case ControlKind::OptionButton: {
        const auto& option = static_cast<const OptionButton&>(control);
        line += std::string(option.enabled ? " enabled" : " disabled") +
                (option.value ? " chosen" : "");
        break;
      }
      case ControlKind::TextBox: {
        const auto& box = static_cast<const TextBox&>(control);
        line += " [" + std::to_string(box.fieldId) + "] '" +
                sameSpelling(box.text(), panel.locale()) + "'";
        break;
      }
      default:
        break;
    }
    lines.push_back(line);
  });
  return lines;
}

}  // namespace ovra::records
