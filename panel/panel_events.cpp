// The panel's event handlers. They ignore which member of a control array raised them:
// a click re-reads all three option groups, an input event works on the whole panel.

#include "panel/OvraCalculatorCtl.h"

namespace ovra {
namespace {

// Chooses option `index` of its group, as the Windows toolkit does before raising Click; false
// when the option cannot be clicked.
template <std::size_t N>
bool choose(std::array<OptionButton, N>& group, int index) {
  const OptionButton& clicked = group.at(index);
  if (!clicked.enabled || !clicked.visible) return false;
  for (OptionButton& option : group) option.value = false;
  group[index].value = true;
  return true;
}

}  // namespace

void OvraCalculatorCtl::optFunct_Click(int index) {
  if (!choose(optFunct_, index)) return;
  setupLayout();
  doCalculation();
}

void OvraCalculatorCtl::optFormula_Click(int index) {
  if (!choose(optFormula_, index)) return;
  setupLayout();
  doCalculation();
}

void OvraCalculatorCtl::optMode_Click(int index) {
  if (!choose(optMode_, index)) return;
  setupLayout();
  doCalculation();
}

void OvraCalculatorCtl::txtInput_Validate(int /*index*/) { doCalculation(); }

void OvraCalculatorCtl::txtInput_KeyPress(int /*index*/, int keyAscii) {
  if (keyAscii == kEnterKey) doCalculation();
}

// Editing the box at fault takes its mark away.
void OvraCalculatorCtl::typeInput(int index, std::string_view text) {
  if (index == markedInputRow()) faults_.clearMark();
  txtInput_.at(index).setText(text);
}

}  // namespace ovra
