// The calculation file's text: what it holds, and that it reads back as written.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "records/calculation_file.h"
#include "records_test_support.h"

namespace ovra::records {
namespace {

Calculation diameterCalculation() {
  OvraCalculatorCtl panel = startedPanel(NumberLocale::deDE());
  panel.optFunct_Click(Function::Diameter);
  panel.typeInput(0, "50");
  panel.typeInput(1, "0,5");
  panel.typeInput(2, "5");
  panel.typeInput(3, "80");
  panel.txtInput_KeyPress(3, OvraCalculatorCtl::kEnterKey);
  Calculation c;
  EXPECT_FALSE(captureCalculation(panel, c));
  return c;
}

TEST(CalculationFile, holdsTheSelectionGivenValuesInDisplayUnitsResultsAndMessages) {
  const std::string text = writeCalculationFile(
      diameterCalculation(), {"ovra-calculator 0.1.0", "2026-12-24T12:00:00Z", "de"});
  const auto json = nlohmann::json::parse(text);
  EXPECT_EQ(json["format"], "ovra-calculation");
  EXPECT_EQ(json["version"], 1);
  EXPECT_EQ(json["program"], "ovra-calculator 0.1.0");
  EXPECT_EQ(json["language"], "de");
  EXPECT_EQ(json["selection"],
            nlohmann::json::parse(
                R"({"function":"diameter","formula":"prandtl-colebrook","mode":"simple"})"));
  // The values the run wrote back into the boxes, as numbers with a dot.
  EXPECT_EQ(json["given"]["flow"], 50.0);
  EXPECT_EQ(json["given"]["roughness"], 0.5);
  EXPECT_EQ(json["given"]["slope"], 5.0);
  EXPECT_EQ(json["given"]["filling"], 80.0);
  EXPECT_EQ(json["results"]["diameter"], 254.0);
  EXPECT_TRUE(json["results"]["velocity"].is_number());
  EXPECT_TRUE(json["messages"].is_array());
  EXPECT_NE(text.find("\"flow\": 50.0"), std::string::npos) << text;
}

TEST(CalculationFile, readsBackWhatWasWritten) {
  const Calculation c = diameterCalculation();
  Calculation read;
  ASSERT_FALSE(readCalculationFile(writeCalculationFile(c, {}), read));
  EXPECT_EQ(read, c);
}

TEST(CalculationFile, opensWithoutResultsAndMessagesAndSkipsResultsItDoesNotKnow) {
  Calculation read;
  ASSERT_FALSE(readCalculationFile(R"({"format": "ovra-calculation", "version": 1,
      "selection": {"function": "flow-rate", "formula": "manning-strickler", "mode": "simple"},
      "given": {"diameter": 400, "manning": 75, "slope": 3.5, "filling": 60},
      "results": {"colour": 3}})",
                                   read));
  EXPECT_EQ(read.formula, Formula::ManningStrickler);
  EXPECT_EQ(read.given, (std::vector<GivenValue>{{Field::Diameter, 400},
                                                 {Field::Manning, 75},
                                                 {Field::Slope, 3.5},
                                                 {Field::Filling, 60}}));
  EXPECT_TRUE(read.results.empty());
  EXPECT_TRUE(read.messages.empty());
}

TEST(CalculationFile, aBoxThatDoesNotHoldANumberCannotBeSaved) {
  OvraCalculatorCtl panel = startedPanel(NumberLocale::enUS());
  panel.typeInput(2, "5 mm/m");
  Calculation c;
  const auto refusal = captureCalculation(panel, c);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->message(),
            "The value in “Slope J (mm/m)” is not a number; correct it before saving.");
}

// The panel keeps any whole number typed as the sewer type, but the reader takes only 0 or 1,
// so a file saved with another one would never open again.
class SewerTypeSave : public testing::TestWithParam<const char*> {
 protected:
  static Calculation criticalSlopeWithSewerType(const char* typed) {
    OvraCalculatorCtl panel = startedPanel(NumberLocale::enUS());
    panel.optMode_Click(Mode::Detailed);
    panel.optFunct_Click(Function::CriticalSlope);
    for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i)
      if (panel.txtInput(i).fieldId == fieldId(Field::SewageType)) panel.typeInput(i, typed);
    Calculation c;
    EXPECT_FALSE(captureCalculation(panel, c));
    return c;
  }
};

TEST_P(SewerTypeSave, OtherThanZeroOrOneIsRefusedNamingTheBox) {
  const Calculation c = criticalSlopeWithSewerType(GetParam());
  std::string content = "untouched";
  const auto refusal = writeCalculationFile(c, {}, content);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->message(), "“Sewer type (0: mixed/1: foul)” holds " + std::string(GetParam()) +
                                    ", but only 0 or 1 can be saved there, as a file with "
                                    "another value would not open again; type 0 or 1");
  EXPECT_EQ(content, "untouched");
  EXPECT_THROW(writeCalculationFile(c, {}), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(CalculationFile, SewerTypeSave, testing::Values("2", "-1", "32767"));

TEST_F(SewerTypeSave, ZeroAndOneAreSavedAndOpenAgain) {
  for (const char* typed : {"0", "1"}) {
    const Calculation c = criticalSlopeWithSewerType(typed);
    std::string content;
    ASSERT_FALSE(writeCalculationFile(c, {}, content)) << typed;
    Calculation read;
    ASSERT_FALSE(readCalculationFile(content, read)) << typed;
    EXPECT_EQ(read, c);
  }
}

}  // namespace
}  // namespace ovra::records
