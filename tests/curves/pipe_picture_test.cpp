// The pane's picture of the panel: water after a successful run with the panel's own numbers,
// an empty pipe with a note after a failed run or an edit.

#include "curves/pipe_picture.h"

#include <gtest/gtest.h>

#include "tests/curves/curves_test_support.h"

namespace ovra::curves {
namespace {

std::string labelValue(const PipePicture& picture, const std::string& symbol) {
  for (const SectionLabel& label : picture.labels)
    if (label.symbol == symbol) return label.value;
  return "<none>";
}

// U+00A0 joins a number to its unit. It prints like a plain space but compares unequal to one, so
// the expected texts must be built with it.
constexpr const char* kNoBreakSpace = "\u00A0";

// Typed values are in display units and the section is in SI units: 1200 mm must arrive as 1.2 m
// and 60 % as the fraction 0.6. The German locale shows in the labels, with a point grouping
// "1.200" and a comma in "60,0".
TEST(PipePicture, ShowsTheWaterOfTheRunWithThePanelsOwnNumbers) {
  const OvraCalculatorCtl panel =
      startedPanel(Function::FlowRate, Formula::PrandtlColebrook, Mode::Simple,
                   {{Field::Diameter, "1200"}, {Field::Filling, "60"}}, NumberLocale::deDE());
  const PipePicture picture = pipePicture(panel);
  ASSERT_EQ(picture.water, WaterState::Shown);
  EXPECT_TRUE(picture.note.empty());
  ASSERT_TRUE(picture.section.has_value());
  EXPECT_EQ(picture.section->diameter, 1.2);
  EXPECT_EQ(picture.section->filling, 0.6);
  EXPECT_EQ(labelValue(picture, "D"), std::string("1.200") + kNoBreakSpace + "mm");
  EXPECT_EQ(labelValue(picture, "h/D"), std::string("60,0") + kNoBreakSpace + "%");
  // Q and v are compared with the text of the panel's own result boxes, so the picture may not
  // round or format them differently.
  EXPECT_EQ(labelValue(picture, "Q"), outputOf(panel, Field::FlowRate) + kNoBreakSpace + "l/s");
  EXPECT_EQ(labelValue(picture, "v"), outputOf(panel, Field::Velocity) + kNoBreakSpace + "m/s");
  // B = 2 sqrt(h (1 - h)) D for the circle.
  EXPECT_NEAR(picture.section->surfaceWidth, 2 * std::sqrt(0.6 * 0.4) * 1.2, 1e-12);
  // Asserted, not just expected, because the next line indexes labels[2]. The width checked above
  // comes to 2 * sqrt(0.24) * 1.2, about 1.176 m.
  ASSERT_EQ(picture.labels.size(), 8u);
  EXPECT_EQ(picture.labels[2].name, "wetted surface");
  // The && stops at empty curves, so the operating point is only looked up on curves that exist.
  ASSERT_TRUE(picture.curves && picture.curves->operatingPoint);
  // rfind with start position 0 returns 0 exactly when the title begins with this text. The flow
  // figure after "Q = " is left open.
  EXPECT_EQ(picture.curvesTitle.rfind("Prandtl-Colebrook – full pipe: Q = ", 0), 0u)
      << picture.curvesTitle;
}

// For a solved unknown the section is the state the run left: the rounded diameter.
TEST(PipePicture, ShowsTheSolvedUnknownAsTheRunStoredIt) {
  const OvraCalculatorCtl panel = startedPanel(Function::Diameter, Formula::ManningStrickler,
                                               Mode::Simple, {{Field::FlowRate, "50"}});
  const PipePicture picture = pipePicture(panel);
  ASSERT_EQ(picture.water, WaterState::Shown);
  EXPECT_EQ(labelValue(picture, "D"), outputOf(panel, Field::Diameter) + kNoBreakSpace + "mm");
  // Exact equality holds only if the picture takes the diameter the engine stored, not one parsed
  // back from the box's text.
  EXPECT_EQ(picture.section->diameter, panel.engine().Diameter());
  EXPECT_EQ(picture.curves->formula, code(Formula::ManningStrickler));
}

// 30 mm lies below the engine's 50 mm minimum, so the run is refused. The pipe then has neither
// section nor labels, and the note takes their place.
TEST(PipePicture, DrawsNoWaterAfterAFailedRunAndSaysWhy) {
  const OvraCalculatorCtl panel = startedPanel(Function::FlowRate, Formula::PrandtlColebrook,
                                               Mode::Simple, {{Field::Diameter, "30"}});
  const PipePicture picture = pipePicture(panel);
  EXPECT_EQ(picture.water, WaterState::RunFailed);
  EXPECT_FALSE(picture.section.has_value());
  EXPECT_TRUE(picture.labels.empty());
  EXPECT_EQ(picture.note, "No water shown: the last calculation failed (see the messages).");
  ASSERT_TRUE(picture.curves.has_value());  // the law still has its curves, unmarked
  EXPECT_FALSE(picture.curves->operatingPoint.has_value());
  EXPECT_EQ(picture.curvesTitle, "Prandtl-Colebrook");
}

// Walks one panel through the states in order: a good run, an edit without Enter, a failed run and
// a good run again. Each step relies on the panel the previous one left.
TEST(PipePicture, DrawsNoWaterOnceAnEditHasEmptiedTheResults) {
  OvraCalculatorCtl panel =
      startedPanel(Function::FlowRate, Formula::PrandtlColebrook, Mode::Simple, {});
  ASSERT_EQ(pipePicture(panel).water, WaterState::Shown);
  // Typing alone must already take the water away, even though the new value has not been judged
  // yet. Only the Enter below turns InputsEdited into RunFailed.
  typeField(panel, Field::Diameter, "40");
  const PipePicture picture = pipePicture(panel);
  EXPECT_EQ(picture.water, WaterState::InputsEdited);
  EXPECT_EQ(picture.note, "Inputs changed: press Enter to calculate.");
  pressEnter(panel);
  EXPECT_EQ(pipePicture(panel).water, WaterState::RunFailed);  // 40 mm is below 50 mm
  typeField(panel, Field::Diameter, "400");
  pressEnter(panel);
  EXPECT_EQ(pipePicture(panel).water, WaterState::Shown);
}

// Differs from the 30 mm case, where the run fails but the curves remain: with a diameter of 0
// there is no full-pipe flow to relate them to, so the curves are absent and the title says so.
TEST(PipePicture, HasNoCurvesWhenTheEnginesPipeCannotCarryAnything) {
  OvraCalculatorCtl panel = startedPanel(Function::FlowRate, Formula::PrandtlColebrook,
                                         Mode::Simple, {{Field::Diameter, "0"}});
  const PipePicture picture = pipePicture(panel);
  EXPECT_EQ(picture.water, WaterState::RunFailed);
  EXPECT_FALSE(picture.curves.has_value());
  EXPECT_EQ(picture.curvesTitle, "The part-full curves cannot be drawn for these inputs.");
}

}  // namespace
}  // namespace ovra::curves
