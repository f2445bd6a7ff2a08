// Moving values between the panel's boxes, in display units, and the engine, in SI units.

#include <cmath>

#include "panel/OvraCalculatorCtl.h"
#include "panel/decimal_rounding.h"
#include "panel/run_values.h"
#include "texts/runtime_error_texts.h"

namespace ovra {
namespace {

// Display units are engine units times 1000 (mm, l/s, mm/m) or 100 (%); the product is
// checked like every other floating-point result.
double toDisplay(double engineValue, double factor) {
  const double value = engineValue * factor;
  if (!std::isfinite(value)) throw CalcError(kErrOverflow, runtimeErrorText(kErrOverflow));
  return value;
}

}  // namespace

double OvraCalculatorCtl::typedNumber(Field field) const { return readNumber(field); }

void OvraCalculatorCtl::writeInput(Field field, double engineValue) {
  SetInputFieldValue(field, generalText(toDisplay(engineValue, fieldSpec(field).factor), locale_));
}

// A field that no output box holds in this layout is dropped; its value is still converted,
// since an overflow there ends the run as it would with the box shown.
void OvraCalculatorCtl::writeOutput(Field field, double engineValue) {
  const FieldSpec& item = fieldSpec(field);
  const double shown = toDisplay(engineValue, item.factor);
  for (TextBox& box : txtOutput_)
    if (box.fieldId == item.id) return box.setText(formatPattern(shown, item.pattern, locale_));
}

// From here on the engine computes every result from the rounded value.
void OvraCalculatorCtl::storeSolved(Field field, double found) {
  const FieldSpec& item = fieldSpec(field);
  item.set(calculator(), roundHalfEven(found, item.solvedPlaces));
}

// The text a layout puts into a shown input box: the engine's value, or a panel constant for
// the two inputs of the critical slope. Only the flow rate is computed, with range checks;
// when the engine holds values it rejects (as a failed run leaves them) the box stays empty
// and the run that follows the layout reports the missing value.
std::string OvraCalculatorCtl::initialInputText(Field field) {
  constexpr double kStartingMinimumShear = 1;  // N/m²
  const FieldSpec& item = fieldSpec(field);
  if (field == Field::MinimumShearStress)
    return formatPattern(kStartingMinimumShear, item.pattern, locale_);
  if (field == Field::SewageType) return integerText(kMixedSewage);
  try {
    return generalText(toDisplay(item.get(calculator()), item.factor), locale_);
  } catch (const CalcError&) {
    return "";
  }
}

}  // namespace ovra
