// Saving a calculation and opening it in a fresh panel with another number format shows the
// same boxes and messages, for every function, formula and mode the window offers.

#include <gtest/gtest.h>

#include "records/calculation_file.h"
#include "records/record_fields.h"
#include "records_test_support.h"

namespace ovra::records {
namespace {

// A value for each box a user types into, in display units (sewer type 1: foul sewage).
double typedValue(Field field) {
  switch (field) {
    case Field::Diameter:
      return 300;
    case Field::Roughness:
      return 0.5;
    case Field::Manning:
      return 80;
    case Field::Slope:
      return 5;
    case Field::Filling:
      return 80;
    case Field::Viscosity:
      return 1.31e-6;
    case Field::FlowRate:
      return 50;
    case Field::MinimumShearStress:
      return 1.5;
    case Field::SewageType:
      return 1;
    default:
      return 0;
  }
}

struct Selection {
  Function function;
  Formula formula;
  Mode mode;
};

void PrintTo(const Selection& s, std::ostream* os) {
  *os << functionKey(s.function) << ' ' << formulaKey(s.formula) << ' ' << modeKey(s.mode);
}

// Chooses the selection by clicks as a user does; false when the window does not offer it.
bool clickSelection(OvraCalculatorCtl& p, const Selection& s) {
  p.optMode_Click(Mode::Detailed);
  p.optFormula_Click(s.formula);
  p.optFunct_Click(s.function);
  p.optMode_Click(s.mode);
  return p.optFunct(s.function).value && p.optFormula(s.formula).value && p.optMode(s.mode).value;
}

void typeEveryInput(OvraCalculatorCtl& p) {
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i) {
    const TextBox& box = p.txtInput(i);
    const auto field = inputField(box.fieldId);
    if (!box.visible || !field) continue;
    const double value = typedValue(*field);
    p.typeInput(i, *field == Field::SewageType ? integerText(static_cast<int>(value))
                                               : generalText(value, p.locale()));
  }
  p.txtInput_KeyPress(0, OvraCalculatorCtl::kEnterKey);
}

class RoundTrip : public testing::TestWithParam<Selection> {};

TEST_P(RoundTrip, openingTheSavedFileUnderAnotherNumberFormatShowsTheSameBoxesAndMessages) {
  const Selection selection = GetParam();
  OvraCalculatorCtl author = startedPanel(NumberLocale::deDE());
  if (!clickSelection(author, selection)) {
    // Not offered by the window: a file with this selection is refused on opening.
    const Calculation c{selection.function, selection.formula, selection.mode, {}, {}, {}, {}};
    const auto refusal = checkApplicable(startedPanel(NumberLocale::enUS()), c);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->reason, RecordText::SelectionNotOffered);
    return;
  }
  typeEveryInput(author);
  Calculation saved;
  ASSERT_FALSE(captureCalculation(author, saved));
  const std::string file = writeCalculationFile(saved, {"test", "2026-01-01T00:00:00Z", "de"});

  Calculation read;
  ASSERT_FALSE(readCalculationFile(file, read)) << file;
  EXPECT_EQ(read, saved) << file;
  OvraCalculatorCtl reader = startedPanel(NumberLocale::enUS());
  reader.optMode_Click(Mode::Detailed);  // the reader's window is not where the author's started
  ASSERT_FALSE(applyCalculation(reader, read));

  EXPECT_EQ(shown(reader), shown(author)) << file;
  EXPECT_EQ(reader.tMessages().text(), author.tMessages().text());
  EXPECT_EQ(reader.lastRunFailed(), author.lastRunFailed());
}

std::vector<Selection> everySelection() {
  std::vector<Selection> all;
  for (Function function : kAllFunctions)
    for (Formula formula : kAllFormulas)
      for (Mode mode : kAllModes) all.push_back({function, formula, mode});
  return all;
}

INSTANTIATE_TEST_SUITE_P(EverySelection, RoundTrip, testing::ValuesIn(everySelection()),
                         [](const testing::TestParamInfo<Selection>& info) {
                           std::string name = std::string(functionKey(info.param.function)) + "_" +
                                              std::string(formulaKey(info.param.formula)) + "_" +
                                              std::string(modeKey(info.param.mode));
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

TEST(RoundTripFailure, aCalculationThatEndedInAnErrorOpensWithTheSameError) {
  OvraCalculatorCtl author = startedPanel(NumberLocale::enUS());
  author.typeInput(0, "20");  // diameter below 50 mm
  author.txtInput_KeyPress(0, OvraCalculatorCtl::kEnterKey);
  ASSERT_TRUE(author.lastRunFailed());
  Calculation saved, read;
  ASSERT_FALSE(captureCalculation(author, saved));
  ASSERT_FALSE(readCalculationFile(writeCalculationFile(saved, {}), read));
  OvraCalculatorCtl reader = startedPanel(NumberLocale::frFR());
  ASSERT_FALSE(applyCalculation(reader, read));
  EXPECT_EQ(shown(reader), shown(author));
  EXPECT_TRUE(reader.lastRunFailed());
}

}  // namespace
}  // namespace ovra::records
