#include "engine/checked_real.h"

namespace ovra {

void raiseArithmeticError(std::int32_t number) {
  switch (number) {
    case kErrDivisionByZero:
      throw CalcError(number, "Division by zero");
    case kErrOverflow:
      throw CalcError(number, "Overflow");
    default:
      throw CalcError(kErrInvalidCall, "Invalid procedure call or argument");
  }
}

}  // namespace ovra
