#pragma once
// What the panel says about a failed run: which box, what was typed and what is expected
// there, or which given value led to an arithmetic fault. Engine errors keep their catalogue
// texts. {1} is always the row caption of the box, which ends with a colon.

#include "texts/named_text.h"

namespace ovra {

enum class PanelMessageText {
  Empty,              // {2} an example number, {3} the decimal mark
  NotANumber,         // {2} what was typed, {3} an example number, {4} the decimal mark
  TooLarge,           // {2} what was typed
  NotAWholeNumber,    // {2} what was typed (a code such as the sewer type)
  OutsideWholeRange,  // {2} what was typed, beyond -32768 to 32767
  ValueLeadsToFault,  // {2} the value, {3} the arithmetic fault's description
  UnexplainedFault,   // {1} the arithmetic fault's description; no box is named
  Count
};

const NamedText& namedText(PanelMessageText id);
std::span<const NamedText> panelMessageTexts();

}  // namespace ovra
