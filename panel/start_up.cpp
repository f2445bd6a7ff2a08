// Start-up of the panel: font character set, captions, first layout and first run.

#include "panel/OvraCalculatorCtl.h"
#include "texts/texts.h"

namespace ovra {

void OvraCalculatorCtl::Initialize() {
  setCharset();
  setCaptions();
  setupLayout();
  doCalculation();
}

// Every label, option button and text box draws with the character set of the user's
// language; frames and rectangles have no font.
void OvraCalculatorCtl::setCharset() {
  const std::int16_t charset = getCharset();
  forEachChild([charset](Control& control) {
    const std::string_view kind = kindName(control.kind);
    if (kind == "OptionButton" || kind == "Label" || kind == "TextBox") control.charset = charset;
  });
}

// Headings and option captions; the row labels come with the layout.
void OvraCalculatorCtl::setCaptions() {
  lblFunction_.caption = getText(1);
  for (int i = 0; i < kFunctionCount; ++i) lblOptFunct_[i].caption = getText(2 + i);
  lblFormula_.caption = getText(10);
  for (int i = 0; i < kFormulaCount; ++i) lblOptFormula_[i].caption = getText(11 + i);
  lblMode_.caption = getText(20);
  for (int i = 0; i < kModeCount; ++i) lblOptMode_[i].caption = getText(21 + i);
  lInputs_.caption = getText(31);
  lOutputs_.caption = getText(32);
}

}  // namespace ovra
