#pragma once
// Checked floating-point arithmetic: a double whose every operation either yields a finite
// number or raises CalcError with the classic runtime number (5 invalid procedure call or
// argument, 6 overflow, 11 division by zero). No floating-point flags are used; each result
// is tested where it is formed, so a NaN or an infinity can never leave the engine.

#include <cmath>
#include <cstdint>

#include "texts/calc_error.h"

namespace ovra {

// Raises the arithmetic error `number` with its short English description. Out of line, so
// the description is built only when an error actually happens.
[[noreturn]] void raiseArithmeticError(std::int32_t number);

class Real {
 public:
  constexpr Real() = default;
  // Any double, NaN and infinities included; only operations on it are checked.
  constexpr Real(double value) : value_(value) {}  // NOLINT: implicit by design

  constexpr double value() const { return value_; }

  friend Real operator+(Real a, Real b) { return finite(a.value_ + b.value_); }
  friend Real operator-(Real a, Real b) { return finite(a.value_ - b.value_); }
  friend Real operator*(Real a, Real b) { return finite(a.value_ * b.value_); }
  // A zero divisor is a division by zero whatever the dividend, 0 and NaN included.
  friend Real operator/(Real a, Real b) {
    if (b.value_ == 0.0) [[unlikely]]
      raiseArithmeticError(kErrDivisionByZero);
    return finite(a.value_ / b.value_);
  }
  friend Real operator-(Real a) { return finite(-a.value_); }

  // Comparisons with a NaN operand are invalid, so a NaN can never pass a range check. The
  // quiet comparison functions let the compiler test order and NaN with one instruction.
  friend bool operator<(Real a, Real b) { return std::isless(ordered(a, b).value_, b.value_); }
  friend bool operator>(Real a, Real b) { return std::isgreater(ordered(a, b).value_, b.value_); }
  friend bool operator<=(Real a, Real b) {
    return std::islessequal(ordered(a, b).value_, b.value_);
  }
  friend bool operator>=(Real a, Real b) {
    return std::isgreaterequal(ordered(a, b).value_, b.value_);
  }
  friend bool operator==(Real a, Real b) { return ordered(a, b).value_ == b.value_; }

  friend Real sqrt(Real x) {
    if (!(x.value_ >= 0.0)) [[unlikely]]
      raiseArithmeticError(kErrInvalidCall);
    return finite(std::sqrt(x.value_));
  }
  // Natural logarithm; defined for positive arguments only.
  friend Real log(Real x) {
    if (!(x.value_ > 0.0)) [[unlikely]]
      raiseArithmeticError(kErrInvalidCall);
    return finite(std::log(x.value_));
  }
  friend Real exp(Real x) { return finite(std::exp(x.value_)); }
  friend Real atan(Real x) { return finite(std::atan(x.value_)); }
  friend Real sin(Real x) { return finite(std::sin(x.value_)); }
  // Real power: a negative base needs an integer exponent, a zero base a non-negative one.
  friend Real pow(Real base, Real exponent) {
    const double x = base.value_;
    const double y = exponent.value_;
    if (std::isnan(x) || std::isnan(y) || (x < 0.0 && std::trunc(y) != y)) [[unlikely]]
      raiseArithmeticError(kErrInvalidCall);
    if (x == 0.0 && y < 0.0) [[unlikely]]
      raiseArithmeticError(kErrDivisionByZero);
    return finite(std::pow(x, y));
  }

 private:
  static Real finite(double result) {
    if (!std::isfinite(result)) [[unlikely]]
      raiseArithmeticError(std::isnan(result) ? kErrInvalidCall : kErrOverflow);
    return Real(result);
  }
  static Real ordered(Real a, Real b) {
    if (std::isunordered(a.value_, b.value_)) [[unlikely]]
      raiseArithmeticError(kErrInvalidCall);
    return a;
  }

  double value_ = 0.0;
};

// x³ as an integer power: a negative x gives a negative cube.
inline Real cube(Real x) { return x * x * x; }

}  // namespace ovra
