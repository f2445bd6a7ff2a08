/*
 * Holds the evidence of one run and the mark that results from it. startRun has to come before the
 * first value is read: values are appended until the array is full and further ones are dropped,
 * so leftovers would crowd out new ones.
 */
#include "panel/run_faults.h"

#include <utility>

#include "engine/engine_limits.h"

namespace ovra {

void RunFaults::startRun() {
  // Old entries stay in the array but lie beyond end(), so no loop reaches them.
  givenCount_ = 0;
  failedField_.reset();
  failedText_.clear();
  clearMark();
  // Cleared separately, since clearMark leaves the advice alone.
  advice_.clear();
}

void RunFaults::conversionFailed(Field field, std::string typed) {
  failedField_ = field;
  failedText_ = std::move(typed);
}

void RunFaults::mark(std::optional<Field> field, std::string message, std::string advice) {
  markedField_ = field;
  markedMessage_ = std::move(message);
  advice_ = std::move(advice);
}

void RunFaults::clearMark() {
  markedField_.reset();
  markedMessage_.clear();
}

// If a field was read twice, its first value is returned.
const GivenValue* RunFaults::givenValue(Field field) const {
  for (const GivenValue& g : *this)
    if (g.field == field) return &g;
  return nullptr;
}

std::optional<Field> fieldOfEngineError(std::int32_t textId) {
  switch (textId) {
    case kErrDiameter:
    case kErrCriticalSlopeDiameter:
      return Field::Diameter;
    case kErrRoughness:
    case kErrRelRoughness:
      return Field::Roughness;
    case kErrCoeffManning:
      return Field::Manning;
    case kErrSlope:
      return Field::Slope;
    case kErrFillingRange:
    case kErrLowFilling:
      return Field::Filling;
    case kErrShearStress:
      return Field::MinimumShearStress;
    default:
      return std::nullopt;
  }
}

}  // namespace ovra
