#pragma once
// One panel of the page and the events the page raises on it. An index outside its control
// array is ignored, as no click or key can come from a control that does not exist.

#include <map>
#include <string>
#include <utility>

#include "panel/OvraCalculatorCtl.h"
#include "panel/fields.h"
#include "panel/input_hints.h"
#include "panel/panel_script.h"
#include "records/calculation.h"

namespace ovra::web {

class WebPanel {
 public:
  WebPanel(std::string decimalSeparator, std::string groupSeparator)
      : panel_(NumberLocale{std::move(decimalSeparator), std::move(groupSeparator)}) {
    panel_.Initialize();
  }

  void clickFunction(int i) {
    if (in(i, OvraCalculatorCtl::kFunctionCount)) panel_.optFunct_Click(i);
  }
  void clickFormula(int i) {
    if (in(i, OvraCalculatorCtl::kFormulaCount)) panel_.optFormula_Click(i);
  }
  void clickMode(int i) {
    if (in(i, OvraCalculatorCtl::kModeCount)) panel_.optMode_Click(i);
  }
  void type(int row, std::string text) {
    if (in(row, OvraCalculatorCtl::kInputRows)) panel_.typeInput(row, std::move(text));
  }
  void enter(int row) {
    if (in(row, OvraCalculatorCtl::kInputRows))
      panel_.txtInput_KeyPress(row, OvraCalculatorCtl::kEnterKey);
  }
  void leave(int row) {
    if (in(row, OvraCalculatorCtl::kInputRows)) panel_.txtInput_Validate(row);
  }

  // What input row `row` accepts. It follows from the row's field and the chosen function
  // alone, and the page asks for every row after every event: each is worked out once.
  const std::string& inputHint(int row) const {
    const std::pair key{static_cast<int>(panel_.txtInput(row).fieldId),
                        static_cast<int>(code(chosenSelection(panel_).function))};
    if (const auto kept = hints_.find(key); kept != hints_.end()) return kept->second;
    return hints_.emplace(key, ovra::inputHint(panel_, row)).first->second;
  }

  const OvraCalculatorCtl& model() const { return panel_; }
  OvraCalculatorCtl& model() { return panel_; }

  // The report's details (project, reach, engineer, revision) of the file last opened,
  // saved with the calculation again and printed at the report's head.
  records::ReportFields details;

 private:
  static bool in(int index, int count) { return index >= 0 && index < count; }

  OvraCalculatorCtl panel_;
  mutable std::map<std::pair<int, int>, std::string> hints_;  // by field id and function
};

}  // namespace ovra::web
