// Saving a calculation and opening it in a fresh panel with another number format shows the
// same boxes and messages, for every function, formula and mode the window offers.

#include <gtest/gtest.h>

#include "records/calculation_file.h"
#include "records/record_fields.h"
#include "records_test_support.h"

namespace ovra::records {
namespace {

// A value for each box a user types into, in display units (sewer type 1: foul sewage).
double typedValue(std::int16_t fieldId) {
  switch (fieldId) {
    case 2:
      return 300;
    case 3:
      return 0.5;
    case 4:
      return 80;
    case 5:
      return 5;
    case 6:
      return 80;
    case 7:
      return 1.31e-6;
    case 9:
      return 50;
    case 17:
      return 1.5;
    case 18:
      return 1;
    default:
      return 0;
  }
}

// Chooses the selection by clicks as a user does; false when the window does not offer it.
bool clickSelection(OvraCalculatorCtl& p, int function, int formula, int mode) {
  p.optMode_Click(1);
  p.optFormula_Click(formula);
  p.optFunct_Click(function);
  p.optMode_Click(mode);
  return p.optFunct(function).value && p.optFormula(formula).value && p.optMode(mode).value;
}

void typeEveryInput(OvraCalculatorCtl& p) {
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i) {
    const TextBox& box = p.txtInput(i);
    if (!box.visible) continue;
    const double value = typedValue(box.fieldId);
    p.typeInput(i, box.fieldId == 18 ? integerText(static_cast<int>(value))
                                     : generalText(value, p.locale()));
  }
  p.txtInput_KeyPress(0, OvraCalculatorCtl::kEnterKey);
}

struct Selection {
  int function, formula, mode;
};

class RoundTrip : public testing::TestWithParam<Selection> {};

TEST_P(RoundTrip, openingTheSavedFileUnderAnotherNumberFormatShowsTheSameBoxesAndMessages) {
  const auto [function, formula, mode] = GetParam();
  OvraCalculatorCtl author = startedPanel(NumberLocale::deDE());
  if (!clickSelection(author, function, formula, mode)) {
    // Not offered by the window: a file with this selection is refused on opening.
    Calculation c{static_cast<std::int16_t>(function),
                  static_cast<std::int16_t>(formula),
                  static_cast<std::int16_t>(mode),
                  {},
                  {},
                  {}};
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
  reader.optMode_Click(1);  // the reader's window is not where the author's started
  ASSERT_FALSE(applyCalculation(reader, read));

  EXPECT_EQ(shown(reader), shown(author)) << file;
  EXPECT_EQ(reader.tMessages().text(), author.tMessages().text());
  EXPECT_EQ(reader.lastRunFailed(), author.lastRunFailed());
}

std::vector<Selection> everySelection() {
  std::vector<Selection> all;
  for (int function = 0; function < OvraCalculatorCtl::kFunctionCount; ++function)
    for (int formula = 0; formula < OvraCalculatorCtl::kFormulaCount; ++formula)
      for (int mode = 0; mode < OvraCalculatorCtl::kModeCount; ++mode)
        all.push_back({function, formula, mode});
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
