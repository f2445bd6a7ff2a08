#pragma once
// A result computed with the engine's range checks, or the check that rejected it. The
// raising members give the same value or raise the same engine error; a caller that meets
// many rejected inputs (a batch of pipes) asks this form and so pays no exception for them.
// Arithmetic faults raise in both forms: they are rare, and each must reach the caller.

#include <cstdint>

#include "texts/calc_error.h"

namespace ovra {

template <class T>
struct RangeChecked {
  T value{};
  std::int32_t fault = 0;  // catalogue text id of the first failed check, 0 when all passed

  // The result of a check `textId` rejected; its value is never read.
  static RangeChecked rejected(std::int32_t textId) {
    RangeChecked result;
    result.fault = textId;
    return result;
  }

  bool failed() const { return fault != 0; }
  // The value, or the failed check's engine error raised, as the raising members do.
  T orRaise() const {
    if (fault != 0) raiseEngineError(fault);
    return value;
  }
};

}  // namespace ovra
