/*
 * Throws the CalcError for a failed arithmetic operation; numbers other than division by zero and
 * overflow become an invalid call.
 */
#include "engine/checked_real.h"

#include "texts/runtime_error_texts.h"

namespace ovra {

void raiseArithmeticError(std::int32_t number) {
  switch (number) {
    case kErrDivisionByZero:
    case kErrOverflow:
      throw CalcError(number, runtimeErrorText(number));
    default:
      throw CalcError(kErrInvalidCall, runtimeErrorText(kErrInvalidCall));
  }
}

}  // namespace ovra
