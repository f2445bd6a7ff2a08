#pragma once
// The limits of what a batch file may hold, as its messages name them.

#include <span>

#include "texts/named_text.h"

namespace ovra {

enum class BatchLimitText {
  RecordTooLong,  // {1} bytes; the fault of a malformed record
  Count
};

const NamedText& namedText(BatchLimitText id);
std::span<const NamedText> batchLimitTexts();

}  // namespace ovra
