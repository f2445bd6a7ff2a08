#pragma once
// Checks on raised CalcErrors: number and description together, the English texts of the
// engine's errors, and the arithmetic errors.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "texts/calc_error.h"

namespace ovra {

struct ExpectedError {
  std::int32_t number;
  std::string description;
};

inline const ExpectedError kInvalidCall{kErrInvalidCall, "Invalid procedure call or argument"};
inline const ExpectedError kOverflow{kErrOverflow, "Overflow"};
inline const ExpectedError kDivisionByZero{kErrDivisionByZero, "Division by zero"};

// English description of an engine error id, as the engine raises it.
std::string englishErrorText(int id);

// Engine error `id` with its English description.
inline ExpectedError engineError(int id) { return {engineErrorNumber(id), englishErrorText(id)}; }

// Runs `call`; passes when it raises CalcError with exactly this number and description.
template <class Call>
::testing::AssertionResult raises(Call&& call, const ExpectedError& expected) {
  try {
    call();
  } catch (const CalcError& error) {
    if (error.number() == expected.number && error.description() == expected.description)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "raised " << error.number() << " \"" << error.description() << "\", expected "
           << expected.number << " \"" << expected.description << "\"";
  }
  return ::testing::AssertionFailure() << "raised nothing, expected " << expected.number;
}

}  // namespace ovra

// EXPECT_RAISES(engine.FlowRate(), engineError(kErrDiameter));
#define EXPECT_RAISES(expression, expected) \
  EXPECT_TRUE(::ovra::raises([&] { (void)(expression); }, (expected)))
