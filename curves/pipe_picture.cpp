#include "curves/pipe_picture.h"

#include "panel/number_text.h"
#include "texts/texts.h"

namespace ovra::curves {
namespace {

constexpr int kPrandtlColebrookCaption = 11;  // catalogue text of the formula option
constexpr int kManningStricklerCaption = 12;

// Display units and patterns of the panel's own output boxes, so the section's numbers are
// the panel's numbers.
constexpr double kMillimetresPerMetre = 1000;
constexpr double kPercent = 100;
constexpr double kLitresPerCubicMetre = 1000;

SectionFigures sectionFigures(OvraCalculatorCls engine) {
  SectionFigures s;
  s.diameter = engine.Diameter();
  s.filling = engine.Filling();
  s.wettedSection = engine.WettetSection();
  s.wettedPerimeter = engine.WettetArc();
  s.hydraulicRadius = engine.HydraulicRadius();
  s.surfaceWidth = s.wettedSection / engine.HydraulicDepth();  // hydraulic depth is A / B
  s.velocity = engine.FlowVelocity();
  s.flowRate = engine.FlowRate();
  return s;
}

std::vector<SectionLabel> sectionLabels(const SectionFigures& s, const NumberLocale& locale) {
  const auto label = [&locale](const char* symbol, PaneText name, double value, const char* pattern,
                               const char* unit) {
    return SectionLabel{symbol, std::string(text(name)),
                        formatPattern(value, pattern, locale) + "\u00A0" + unit};
  };
  return {
      label("D", PaneText::NameDiameter, s.diameter * kMillimetresPerMetre, "#,##0", "mm"),
      label("h/D", PaneText::NameFilling, s.filling * kPercent, "#,##0.0", "%"),
      label("A", PaneText::NameWettedSection, s.wettedSection, "#,##0.000", "m²"),
      label("P", PaneText::NameWettedPerimeter, s.wettedPerimeter, "#,##0.000", "m"),
      label("R", PaneText::NameHydraulicRadius, s.hydraulicRadius, "#,##0.000", "m"),
      label("B", PaneText::NameSurfaceWidth, s.surfaceWidth, "#,##0.000", "m"),
      label("v", PaneText::NameVelocity, s.velocity, "#,##0.00", "m/s"),
      label("Q", PaneText::NameFlowRate, s.flowRate * kLitresPerCubicMetre, "#,##0.0", "l/s"),
  };
}

std::string curvesTitle(const PipePicture& picture, const NumberLocale& locale) {
  const std::string law =
      getText(picture.curves->formula == 1 ? kManningStricklerCaption : kPrandtlColebrookCaption);
  if (picture.water != WaterState::Shown) return law;
  const FullPipe& full = picture.curves->full;
  return formatText(text(PaneText::CurvesTitleFullPipe),
                    {law, formatPattern(full.flowRate * kLitresPerCubicMetre, "#,##0.0", locale),
                     formatPattern(full.velocity, "#,##0.00", locale)});
}

}  // namespace

WaterState waterState(const OvraCalculatorCtl& panel) {
  if (panel.lastRunFailed()) return WaterState::RunFailed;
  // Output row 0 holds the run's unknown in every layout; every edit empties it.
  if (panel.txtOutput(0).text().empty()) return WaterState::InputsEdited;
  return WaterState::Shown;
}

PipePicture pipePicture(const OvraCalculatorCtl& panel) {
  PipePicture picture;
  picture.water = waterState(panel);
  if (picture.water == WaterState::Shown) {
    try {
      picture.section = sectionFigures(panel.engine());
      picture.labels = sectionLabels(*picture.section, panel.locale());
    } catch (const CalcError&) {
      picture.water = WaterState::RunFailed;  // cannot happen after a run that succeeded
    }
  }
  if (picture.water == WaterState::RunFailed) picture.note = text(PaneText::NoteRunFailed);
  if (picture.water == WaterState::InputsEdited) picture.note = text(PaneText::NoteInputsEdited);
  try {
    picture.curves = partFullCurves(panel.engine(), picture.water == WaterState::Shown);
    picture.curvesTitle = curvesTitle(picture, panel.locale());
    picture.largestFlowLegend = formatText(
        text(PaneText::LegendLargestFlow),
        {formatPattern(picture.curves->largestFlow.filling * kPercent, "#,##0.0", panel.locale())});
  } catch (const CalcError&) {
    picture.curvesTitle = text(PaneText::NoteNoCurves);
  }
  return picture;
}

}  // namespace ovra::curves
