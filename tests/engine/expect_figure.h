#pragma once
// A figure as printed, "0.0606216923" or "2.60464e5": its value and the tolerance of half a
// unit in its last digit, so a check holds a result to exactly the digits given.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <string>

namespace ovra {

struct Figure {
  double value;
  double tolerance;
};

inline Figure figure(const std::string& text) {
  const auto exponentAt = text.find_first_of("eE");
  const std::string mantissa = text.substr(0, exponentAt);
  const int exponent = exponentAt == std::string::npos ? 0 : std::stoi(text.substr(exponentAt + 1));
  const auto point = mantissa.find('.');
  const int decimals = point == std::string::npos ? 0 : int(mantissa.size() - point - 1);
  return {std::strtod(text.c_str(), nullptr), 0.5 * std::pow(10.0, exponent - decimals)};
}

// Passes when `actual` equals the figure `text` to the digits it gives.
inline ::testing::AssertionResult matchesFigure(const char* actualExpression, const char*,
                                                double actual, const std::string& text) {
  const Figure expected = figure(text);
  if (std::fabs(actual - expected.value) <= expected.tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << actualExpression << " is " << std::setprecision(17) << actual << ", expected " << text
         << " (within " << expected.tolerance << ")";
}

}  // namespace ovra

// EXPECT_FIGURE(engine.FlowVelocity(), "1.12868");
#define EXPECT_FIGURE(actual, text) EXPECT_PRED_FORMAT2(::ovra::matchesFigure, actual, text)
