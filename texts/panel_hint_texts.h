#pragma once
// What each input box of the panel accepts, as its tooltip tells the user.

#include "texts/named_text.h"

namespace ovra {

enum class PanelHintText {
  Range,          // {1} lowest, {2} highest value, {3} unit
  Positive,       // {1} unit
  Viscosity,      // {1} the default kinematic viscosity
  SewageType,     // the two codes of the sewer type
  ReynoldsRange,  // {1}..{2}: where the Prandtl-Colebrook law holds
  Count
};

const NamedText& namedText(PanelHintText id);
std::span<const NamedText> panelHintTexts();

}  // namespace ovra
