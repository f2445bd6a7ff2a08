#include "curves/pipe_picture.h"

#include "number_text/number_text.h"
#include "panel/fields.h"

namespace ovra::curves {
namespace {

// A figure in its display unit and pattern, as the panel's output box of `field` shows it,
// so the section's numbers are the panel's numbers.
std::string shown(Field field, double engineValue, const NumberLocale& locale) {
  const FieldSpec& item = fieldSpec(field);
  return formatPattern(engineValue * item.factor, item.pattern, locale);
}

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
  const auto label = [&locale](const char* symbol, PaneText name, Field field, double value) {
    return SectionLabel{
        symbol, std::string(text(name)),
        shown(field, value, locale) + "\u00A0" + std::string(fieldSpec(field).unit)};
  };
  // The surface width has no box of its own; it is a length in m like the wetted perimeter.
  return {
      label("D", PaneText::NameDiameter, Field::Diameter, s.diameter),
      label("h/D", PaneText::NameFilling, Field::Filling, s.filling),
      label("A", PaneText::NameWettedSection, Field::WettedSection, s.wettedSection),
      label("P", PaneText::NameWettedPerimeter, Field::WettedPerimeter, s.wettedPerimeter),
      label("R", PaneText::NameHydraulicRadius, Field::HydraulicRadius, s.hydraulicRadius),
      label("B", PaneText::NameSurfaceWidth, Field::WettedPerimeter, s.surfaceWidth),
      label("v", PaneText::NameVelocity, Field::Velocity, s.velocity),
      label("Q", PaneText::NameFlowRate, Field::FlowRate, s.flowRate),
  };
}

// The flow law by the caption of its option on the panel.
std::string curvesTitle(const PipePicture& picture, const OvraCalculatorCtl& panel) {
  const std::string& law = panel.lblOptFormula(picture.curves->formula).caption;
  if (picture.water != WaterState::Shown) return law;
  const FullPipe& full = picture.curves->full;
  return formatText(text(PaneText::CurvesTitleFullPipe),
                    {law, shown(Field::FlowRate, full.flowRate, panel.locale()),
                     shown(Field::Velocity, full.velocity, panel.locale())});
}

}  // namespace

WaterState waterState(const OvraCalculatorCtl& panel) {
  // An edit after a failed run empties the messages box with the results: the failure is
  // no longer what the panel shows.
  if (panel.lastRunFailed() && !panel.tMessages().text().empty()) return WaterState::RunFailed;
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
  if (picture.water == WaterState::RunFailed) {
    picture.note = text(PaneText::NoteRunFailed);
    if (!panel.runAdvice().empty()) picture.note += "\n" + panel.runAdvice();
  }
  if (picture.water == WaterState::InputsEdited) picture.note = text(PaneText::NoteInputsEdited);
  try {
    picture.curves = partFullCurves(panel.engine(), picture.water == WaterState::Shown);
    picture.curvesTitle = curvesTitle(picture, panel);
    picture.largestFlowLegend =
        formatText(text(PaneText::LegendLargestFlow),
                   {shown(Field::Filling, picture.curves->largestFlow.filling, panel.locale())});
  } catch (const CalcError&) {
    picture.curvesTitle = text(PaneText::NoteNoCurves);
  }
  return picture;
}

}  // namespace ovra::curves
