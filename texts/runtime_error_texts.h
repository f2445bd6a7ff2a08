#pragma once
// Descriptions of the classic runtime errors: failures of arithmetic and of number
// conversion, not of the hydraulics, so they live outside the numbered catalogue.

#include <cstdint>
#include <string>

#include "texts/named_text.h"

namespace ovra {

enum class RuntimeErrorText {
  InvalidCall,     // 5
  Overflow,        // 6
  DivisionByZero,  // 11
  TypeMismatch,    // 13
  OtherError,      // any other number, as {1}
  Count
};

const NamedText& namedText(RuntimeErrorText id);
std::span<const NamedText> runtimeErrorTexts();

// Description of a runtime error number (5, 6, 11, 13) in the display language, which this
// chooses when no text has chosen it yet; another number gives "Runtime error <number>".
std::string runtimeErrorText(std::int32_t number);
std::string runtimeErrorText(std::int32_t number, Language language);

}  // namespace ovra
