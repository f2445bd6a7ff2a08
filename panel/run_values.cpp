// Moving values between the panel's boxes, in display units, and the engine, in SI units.

#include <cmath>
#include <string>

#include "engine/checked_real.h"
#include "panel/OvraCalculatorCtl.h"
#include "panel/decimal_rounding.h"
#include "panel/run_values.h"

namespace ovra {
namespace {

// Display units are engine units times 1000 (mm, l/s, mm/m) or 100 (%); the product is
// checked like every other floating-point result.
double toDisplay(double engineValue, double factor) {
  const double value = engineValue * factor;
  if (!std::isfinite(value)) raiseArithmeticError(kErrOverflow);
  return value;
}

}  // namespace

// A finite value typed as a number is the number its shortest text reads as, so a
// values-only run takes it as it is; any other box is read from its text.
double OvraCalculatorCtl::typedNumber(Field field) const {
  if (const int row = values_.on() ? inputRowOf(field) : -1; row >= 0) {
    const std::optional<ValueBoxes::InputValue>& held = values_.input(row);
    if (held && held->typed && std::isfinite(held->value)) {
      faults_.given(field, held->value);
      return held->value;
    }
  }
  return readNumber(field);
}

// A values-only run keeps the value; its box's Change event runs as for a written text.
void OvraCalculatorCtl::writeInput(Field field, double engineValue) {
  const double shown = toDisplay(engineValue, fieldSpec(field).factor);
  if (!values_.on()) return writeInputText(field, shown);
  if (const int row = inputRowOf(field); row >= 0) {
    txtInput_Change(row);
    values_.hold(row, {shown, false});
  }
}

// A value written back as it was read takes the general text made from the text it was
// read from.
void OvraCalculatorCtl::writeInputText(Field field, double shown) {
  if (const std::string* text = readTexts_.generalTextOf(field, shown))
    return SetInputFieldValue(field, *text);
  SetInputFieldValue(field, generalText(shown, locale_));
}

// A field that no output box holds in this layout is dropped; its value is still converted,
// since an overflow there ends the run as it would with the box shown.
void OvraCalculatorCtl::writeOutput(Field field, double engineValue) {
  const FieldSpec& item = fieldSpec(field);
  const double shown = toDisplay(engineValue, item.factor);
  const int row = outputRows_[static_cast<std::size_t>(field)];
  if (row < 0) return;
  if (values_.on()) return values_.show(row, shown);
  writeOutputText(row, shown, item.pattern);
}

void OvraCalculatorCtl::writeOutputText(int row, double shown, const char* pattern) {
  outputsCleared_ = false;
  outputTextsWritten_ |= 1u << row;
  txtOutput_[row].setText(formatPattern(shown, pattern, locale_));
}

// From here on the engine computes every result from the rounded value.
bool OvraCalculatorCtl::storeSolved(Field field, const RangeChecked<double>& found) {
  const std::optional<double> value = passed(found);
  if (!value) return false;
  const FieldSpec& item = fieldSpec(field);
  item.set(calculator(), roundHalfEven(*value, item.solvedPlaces));
  return true;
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
