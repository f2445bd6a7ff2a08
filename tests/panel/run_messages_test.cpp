// A failed run says which box is at fault, what was typed there and what the box expects,
// and marks that box until the user edits it: for every kind of bad input in every function.

#include <gtest/gtest.h>

#include <string>

#include "panel/OvraCalculatorCtl.h"
#include "panel_test_support.h"
#include "texts/texts.h"

namespace ovra {
namespace {

struct Case {
  const char* name;
  int function;
  int formula;
  int mode;
  int fieldId;  // the box typed into
  const char* typed;
  const char* message;  // after the box's caption; "" for an engine error's own text
  int engineText;       // the catalogue text of an engine error, else 0
  int markedField;      // the field whose box is marked, 0 for none
};

constexpr const char* kExpected =
    " Expected: a number such as 1.5, with \".\" as the decimal mark.";

// The English messages, the en-US regional format.
const Case kCases[] = {
    // Conversions, one kind after another, across the functions.
    {"empty diameter, flow rate", 0, 0, 0, 2, "", " the box is empty.", 0, 2},
    {"letters for the flow rate, diameter", 1, 0, 0, 9, "abc", " \"abc\" is not a number.", 0, 9},
    {"a unit after the diameter, filling ratio", 2, 0, 0, 2, "300mm", " \"300mm\" is not a number.",
     0, 2},
    {"a decimal comma in en-US, slope", 3, 0, 1, 6, "1,5", " \"1,5\" is not a number.", 0, 6},
    {"blank viscosity, roughness", 4, 0, 1, 7, "  ", " the box is empty.", 0, 7},
    {"letters for the minimum shear stress, critical slope", 5, 0, 1, 17, "one",
     " \"one\" is not a number.", 0, 17},
    {"a number beyond any double, flow rate", 0, 0, 0, 5, "1E999",
     " \"1E999\" is too large a number to calculate with.", 0, 5},
    {"Manning-Strickler coefficient as words", 0, 1, 0, 4, "ninety", " \"ninety\" is not a number.",
     0, 4},
    {"sewer type as a word", 5, 0, 1, 18, "foul", " \"foul\" is not a number.", 0, 18},
    {"sewer type beyond 16 bits", 5, 0, 1, 18, "40000",
     " \"40000\" lies outside the whole numbers from -32768 to 32767.", 0, 18},
    // Arithmetic faults: the given value that leads to them.
    {"filling ratio 0, flow rate", 0, 0, 0, 6, "0",
     " the value 0 leads to \"Division by zero\" in the calculation.", 0, 6},
    {"slope 0, diameter", 1, 0, 0, 5, "0",
     " the value 0 leads to \"Division by zero\" in the calculation.", 0, 5},
    {"negative roughness, filling ratio", 2, 0, 0, 3, "-0.5",
     " the value -0.5 leads to \"Invalid procedure call or argument\" in the calculation.", 0, 3},
    {"negative viscosity, roughness", 4, 0, 1, 7, "-1",
     " the value -1 leads to \"Invalid procedure call or argument\" in the calculation.", 0, 7},
    {"diameter 0, slope", 3, 0, 0, 2, "0",
     " the value 0 leads to \"Division by zero\" in the calculation.", 0, 2},
    {"Manning-Strickler coefficient 0, diameter", 1, 1, 0, 4, "0",
     " the value 0 leads to \"Overflow\" in the calculation.", 0, 4},
    // Engine errors keep their texts and mark the box of their quantity.
    {"diameter too small", 0, 0, 0, 2, "20", "", 102, 2},
    {"roughness too large", 0, 0, 0, 3, "400", "", 103, 3},
    {"roughness too large for the diameter", 0, 0, 0, 3, "50", "", 105, 3},
    {"Manning-Strickler coefficient too small", 0, 1, 0, 4, "50", "", 104, 4},
    {"slope too steep", 2, 0, 0, 5, "500", "", 106, 5},
    {"filling ratio above 100 %", 0, 0, 0, 6, "150", "", 107, 6},
    {"filling ratio below 0.5 %", 0, 0, 0, 6, "0.1", "", 108, 6},
    {"minimum shear stress above 3", 5, 0, 1, 17, "5", "", 124, 17},
    {"diameter outside the critical-slope table", 5, 0, 1, 2, "1500", "", 127, 2},
    {"Reynolds number out of range marks nothing", 0, 0, 1, 7, "1", "", 109, 0},
    {"no filling ratio carries the flow marks nothing", 2, 0, 0, 9, "5000", "", 117, 0},
};

class RunMessages : public ::testing::TestWithParam<Case> {};

// The options of a case, chosen from detailed mode so that every function can be reached.
void choose(OvraCalculatorCtl& panel, const Case& c) {
  panel.Initialize();
  panel.optMode_Click(1);
  panel.optFormula_Click(c.formula);
  panel.optFunct_Click(c.function);
  panel.optMode_Click(c.mode);
}

TEST_P(RunMessages, NameTheBoxAndMarkIt) {
  const Case& c = GetParam();
  OvraCalculatorCtl panel;
  choose(panel, c);
  typeField(panel, c.fieldId, c.typed);
  pressEnter(panel);
  ASSERT_TRUE(panel.lastRunFailed());
  const std::string& shown = panel.tMessages().text();
  if (c.engineText != 0) {
    EXPECT_EQ(shown, getText(c.engineText));
  } else {
    int row = 0;
    while (panel.txtInput(row).fieldId != c.fieldId) ++row;
    const std::string caption = panel.lblInput(row).caption;
    const bool conversion = std::string(c.message).find("leads to") == std::string::npos;
    const bool number = conversion && c.fieldId != 18 &&
                        std::string(c.message).find("too large") == std::string::npos;
    EXPECT_EQ(shown.substr(0, caption.size() + std::string(c.message).size() +
                                  (number ? std::string(kExpected).size() : 0)),
              caption + c.message + (number ? kExpected : ""));
  }
  const int marked = panel.markedInputRow();
  if (c.markedField == 0) {
    EXPECT_EQ(marked, -1);
  } else {
    ASSERT_GE(marked, 0);
    EXPECT_EQ(panel.txtInput(marked).fieldId, c.markedField);
    EXPECT_EQ(panel.markedMessage(), shown);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfBadInput, RunMessages, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string name;
                           for (const char ch : std::string(info.param.name))
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

// The whole message of a box with a range: what it is, what was typed, what it expects.
TEST(RunMessage, ShowsTheRangeOfTheBoxAfterwards) {
  OvraCalculatorCtl panel;
  panel.Initialize();
  typeField(panel, 2, "abc");
  pressEnter(panel);
  EXPECT_EQ(panel.tMessages().text(),
            "Inside diameter (mm): \"abc\" is not a number. Expected: a number such as 1.5, with "
            "\".\" as the decimal mark. Accepted: 50 to 8000 mm");
}

// German regional settings: "1.5" is no number there, and the example shows the comma.
TEST(RunMessage, GivesTheExampleInTheRegionalFormat) {
  OvraCalculatorCtl panel(NumberLocale::deDE());
  panel.Initialize();
  typeField(panel, 6, "1.5");
  pressEnter(panel);
  EXPECT_EQ(panel.tMessages().text(),
            "Filling ratio h/D (%): \"1.5\" is not a number. Expected: a number such as 1,5, with "
            "\",\" as the decimal mark. Accepted: 0,5 to 100 %");
}

TEST(RunMessage, AFaultNoGivenValueExplainsNamesNoBox) {
  OvraCalculatorCtl panel;
  panel.Initialize();
  panel.optMode_Click(1);
  panel.optFunct_Click(1);
  typeField(panel, 7, "1E300");  // an enormous viscosity overflows, but it is positive
  pressEnter(panel);
  EXPECT_EQ(panel.tMessages().text(),
            "The calculation failed with \"Overflow\"; no single given value can be named as its "
            "cause.");
  EXPECT_EQ(panel.markedInputRow(), -1);
}

// The mark stays through edits of other boxes and goes when its own box is edited, or when
// the next run succeeds.
TEST(MarkedBox, StaysUntilItsBoxIsEdited) {
  OvraCalculatorCtl panel;
  panel.Initialize();
  typeField(panel, 6, "0");
  pressEnter(panel);
  ASSERT_EQ(panel.markedInputRow(), 3);
  typeField(panel, 2, "400");
  EXPECT_EQ(panel.markedInputRow(), 3);
  EXPECT_FALSE(panel.markedMessage().empty());
  typeField(panel, 6, "5");
  EXPECT_EQ(panel.markedInputRow(), -1);
  EXPECT_EQ(panel.markedMessage(), "");

  typeField(panel, 6, "0");
  pressEnter(panel);
  ASSERT_EQ(panel.markedInputRow(), 3);
  panel.optMode_Click(1);  // a layout and a run: the filling ratio 0 still fails
  EXPECT_EQ(panel.markedInputRow(), 3);
  // In the filling-ratio function the layout cannot compute the flow rate from a filling
  // ratio of 0, so the flow-rate box starts empty and is marked instead.
  panel.optFunct_Click(2);
  EXPECT_EQ(panel.txtInput(panel.markedInputRow()).fieldId, 9);
  typeField(panel, 9, "50");
  pressEnter(panel);
  EXPECT_FALSE(panel.lastRunFailed());
  EXPECT_EQ(panel.markedInputRow(), -1);
}

// A copied panel carries the mark of the original.
TEST(MarkedBox, IsCopiedWithThePanel) {
  OvraCalculatorCtl panel;
  panel.Initialize();
  typeField(panel, 2, "20");
  pressEnter(panel);
  const OvraCalculatorCtl copy(panel);
  EXPECT_EQ(copy.markedInputRow(), 0);
  EXPECT_EQ(copy.markedMessage(), getText(102));
}

}  // namespace
}  // namespace ovra
