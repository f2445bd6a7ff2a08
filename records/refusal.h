#pragma once
// Why a calculation cannot be opened or saved: a named text and what fills its placeholders,
// so the message is written in the display language when it is shown.

#include <string>
#include <vector>

#include "texts/record_texts.h"

namespace ovra {

struct Refusal {
  RecordText reason = RecordText::NotCalculationFile;
  std::vector<std::string> args;  // {1}, {2}, ... of the text

  // The message in the display language.
  std::string message() const;
  friend bool operator==(const Refusal&, const Refusal&) = default;
};

}  // namespace ovra
