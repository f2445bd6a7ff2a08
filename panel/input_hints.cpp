#include "panel/input_hints.h"

#include "texts/panel_hint_texts.h"

namespace ovra {
namespace {

constexpr int kCriticalSlopeFunction = 5;

// Accepted values in display units, as the engine's range checks have them.
struct Range {
  double lowest;
  double highest;
  const char* unit;
};
constexpr Range kDiameter{50, 8000, "mm"};
constexpr Range kCriticalSlopeDiameter{100, 1000, "mm"};  // the roughness correction's table
constexpr Range kRoughness{0.01, 300, "mm"};
constexpr Range kCoeffManning{70, 90, "m^(1/3)/s"};
constexpr Range kSlope{0.1, 480, "mm/m"};
constexpr Range kFilling{0.5, 100, "%"};
constexpr Range kMinimumShearStress{1, 3, "N/m²"};

std::string rangeText(const Range& range, const NumberLocale& locale) {
  return formatText(text(PanelHintText::Range), {generalText(range.lowest, locale),
                                                 generalText(range.highest, locale), range.unit});
}

int chosenFunction(const OvraCalculatorCtl& panel) {
  for (int i = 0; i < OvraCalculatorCtl::kFunctionCount; ++i)
    if (panel.optFunct(i).value) return i;
  return 0;
}

}  // namespace

std::string inputHint(const OvraCalculatorCtl& panel, int row) {
  const NumberLocale& locale = panel.locale();
  switch (panel.txtInput(row).fieldId) {
    case 2:
      return rangeText(
          chosenFunction(panel) == kCriticalSlopeFunction ? kCriticalSlopeDiameter : kDiameter,
          locale);
    case 3:
      return rangeText(kRoughness, locale);
    case 4:
      return rangeText(kCoeffManning, locale);
    case 5:
      return rangeText(kSlope, locale);
    case 6:
      return rangeText(kFilling, locale);
    case 7: {
      static const double kDefaultViscosity = OvraCalculatorCls().KinematicViscosity();
      return formatText(text(PanelHintText::Viscosity), {generalText(kDefaultViscosity, locale)});
    }
    case 9:
      return formatText(text(PanelHintText::Positive), {"l/s"});
    case 17:
      return rangeText(kMinimumShearStress, locale);
    case 18:
      return std::string(text(PanelHintText::SewageType));
    default:
      return {};
  }
}

}  // namespace ovra
