#pragma once
// What a run knows about the way it failed: the values it read from the input boxes so far
// and a conversion that failed, and afterwards the box it marks with its message until the
// user edits that box. No widget toolkit: a view draws the mark.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "panel/fields.h"

namespace ovra {

// A value a run has read from an input box, in display units.
struct GivenValue {
  Field field = Field::Diameter;
  double value = 0;
};

class RunFaults {
 public:
  static constexpr int kMaxGiven = 8;  // a run reads at most seven boxes

  // A run begins: the last run's values, conversion and mark are forgotten.
  void startRun();
  void given(Field field, double value) {  // inline: every value a run reads
    if (givenCount_ < kMaxGiven) given_[givenCount_++] = {field, value};
  }
  // The box of `field` could not be read; `typed` is its text.
  void conversionFailed(Field field, std::string typed);

  const GivenValue* begin() const { return given_.data(); }
  const GivenValue* end() const { return given_.data() + givenCount_; }
  std::optional<Field> failedField() const { return failedField_; }
  const std::string& failedText() const { return failedText_; }

  // The run ended with `message`, which marks the box of `field` (none: no box); `advice`
  // says what the pipe can still do, or is empty. The advice stays until the next run.
  void mark(std::optional<Field> field, std::string message, std::string advice = {});
  void clearMark();
  std::optional<Field> markedField() const { return markedField_; }
  const std::string& markedMessage() const { return markedMessage_; }
  const std::string& advice() const { return advice_; }
  // The value the run read from the box of `field`; null when it read none.
  const GivenValue* givenValue(Field field) const;

 private:
  std::array<GivenValue, kMaxGiven> given_{};
  int givenCount_ = 0;
  std::optional<Field> failedField_;
  std::string failedText_;
  std::optional<Field> markedField_;
  std::string markedMessage_;
  std::string advice_;
};

// The input field whose box an engine error points at: the quantity whose range check it
// reports. A range check on the flow, such as the Reynolds number, names no box, nor does a
// solver that finds no solution.
std::optional<Field> fieldOfEngineError(std::int32_t textId);

}  // namespace ovra
