#pragma once
// The given values a calculation file can keep. The panel reads the sewer type as any 16-bit
// whole number, but a file keeps only the codes the engine knows, 0 mixed and 1 foul sewage,
// so that every saved file opens again.

#include <optional>

#include "records/calculation.h"
#include "records/refusal.h"

namespace ovra::records {

// True for a sewer type a file keeps: 0 or 1.
bool isSewageTypeCode(double number);

// The first given value of `calculation` a file cannot keep (SewerTypeNotSavable, naming the
// box by its caption in the display language); none when all can be saved.
std::optional<Refusal> unsavableValue(const Calculation& calculation);

}  // namespace ovra::records
