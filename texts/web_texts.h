#pragma once
// Texts of the web page around the panel: its language choice, the button that starts a
// new calculation and the note on the browser's number format.

#include <span>

#include "texts/named_text.h"

namespace ovra {

enum class WebText {
  Language,        // heading of the language choice
  NewCalculation,  // starts over with a freshly started panel
  NumberFormat,    // {1}: a sample number in the browser's format
  Count
};

const NamedText& namedText(WebText id);
std::span<const NamedText> webTexts();

}  // namespace ovra
