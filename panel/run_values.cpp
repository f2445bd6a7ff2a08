// Moving values between the panel's boxes, in display units, and the engine, in SI units.

#include <cmath>

#include "panel/OvraCalculatorCtl.h"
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

double OvraCalculatorCtl::inputValue(std::int16_t fieldId, double divisor) const {
  return textToDouble(GetInputFieldValue(fieldId), locale_) / divisor;
}

void OvraCalculatorCtl::writeInput(std::int16_t fieldId, double engineValue, double factor) {
  SetInputFieldValue(fieldId, generalText(toDisplay(engineValue, factor), locale_));
}

void OvraCalculatorCtl::writeOutput(std::int16_t fieldId, double engineValue, double factor,
                                    const char* pattern) {
  setOutputFieldValue(fieldId, formatPattern(toDisplay(engineValue, factor), pattern, locale_));
}

// The text a layout puts into a shown input box. Only the flow rate is computed, with
// range checks; when the engine holds values it rejects (as a failed run leaves them) the
// box stays empty and the run that follows the layout reports the missing value.
std::string OvraCalculatorCtl::initialInputText(std::int16_t fieldId) {
  const OvraCalculatorCls& e = calculator();
  auto general = [this](double value, double factor) {
    return generalText(toDisplay(value, factor), locale_);
  };
  try {
    switch (fieldId) {
      case 2:
        return general(e.Diameter(), 1000);
      case 3:
        return general(e.Roughness(), 1000);
      case 4:
        return general(e.CoeffManning(), 1);
      case 5:
        return general(e.Slope(), 1000);
      case 6:
        return general(e.Filling(), 100);
      case 7:
        return general(e.KinematicViscosity(), 1);
      case 9:
        return general(e.FlowRate(), 1000);
      case 17:
        return formatPattern(1, "0.00", locale_);
      case 18:
        return "0";
      default:
        return "";
    }
  } catch (const CalcError&) {
    return "";
  }
}

}  // namespace ovra
