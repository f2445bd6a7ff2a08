#include "records/savable_values.h"

#include <cmath>
#include <cstdint>
#include <sstream>

#include "records/record_fields.h"
#include "texts/texts.h"

namespace ovra::records {
namespace {

constexpr double kLowestSewageType = 0;     // mixed sewage
constexpr double kHighestSewageType = 1;    // foul sewage
constexpr double kLargestWholeText = 1e15;  // whole numbers below this are shown without decimals

// A value as its box shows it: a whole number without decimals.
std::string valueText(double value) {
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < kLargestWholeText)
    return std::to_string(static_cast<std::int64_t>(value));
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

bool isSewageTypeCode(double number) {
  return number >= kLowestSewageType && number <= kHighestSewageType &&
         number == std::trunc(number);
}

std::optional<Refusal> unsavableValue(const Calculation& c) {
  for (const GivenValue& value : c.given)
    if (isWholeNumber(value.field) && !isSewageTypeCode(value.value))
      return Refusal{
          RecordText::SewerTypeNotSavable,
          {bareCaption(getText(fieldSpec(value.field).captionId)), valueText(value.value)}};
  return std::nullopt;
}

}  // namespace ovra::records
