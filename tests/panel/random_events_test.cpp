/*
 * Fires 100000 pseudo-random events at one panel (option clicks, typed texts, key presses, leaving
 * a box) and requires that none of them lets an exception out. When an event has started a run,
 * the messages box must show the engine's comments, a known error text, the message of a marked
 * input row or a single other line. Those other lines are gathered and printed at the end instead
 * of failing the test.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "panel/OvraCalculatorCtl.h"
#include "panel_probe.h"
#include "texts/runtime_error_texts.h"
#include "texts/texts.h"

namespace ovra {
namespace {

// Texts a user might type: plain and grouped numbers, extremes, signs, exponents,
// garbage and nothing at all.
const std::vector<std::string> kTexts = {"",
                                         "0",
                                         "1",
                                         "-1",
                                         "300",
                                         "0.5",
                                         "5",
                                         "50",
                                         "100",
                                         "1.3E-06",
                                         "1e-9",
                                         "1E308",
                                         "-1E308",
                                         "1e-320",
                                         "2.5",
                                         "1,200",
                                         "1,2,3",
                                         "12,5",
                                         "abc",
                                         " 7 ",
                                         "+0.01",
                                         "99.9",
                                         "1000000",
                                         "0.0001",
                                         "nan",
                                         "inf",
                                         "0x10",
                                         "40000",
                                         "1.0",
                                         "94.09",
                                         "3.14159265358979",
                                         ".5",
                                         "5.",
                                         "-0",
                                         "1e",
                                         "--1"};

// The descriptions a failed run may show besides the engine's own arithmetic errors.
std::set<std::string> knownDescriptions() {
  std::set<std::string> known;
  for (std::int32_t number : {kErrInvalidCall, kErrOverflow, kErrDivisionByZero, kErrTypeMismatch})
    known.insert(runtimeErrorText(number));
  for (int id :
       {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 116, 117, 118, 119, 120, 121, 124, 127})
    known.insert(getText(id));
  return known;
}

bool isTheComments(const OvraCalculatorCtl& panel, const std::string& text) {
  try {
    // Asks the engine anew, so this must be called before another event can change the engine's
    // state.
    return text == panel.engine().getComments();
  } catch (const CalcError&) {
    return false;  // a state the run failed on has no comments
  }
}

// After a run the messages box holds either the comments on the engine's state or one
// error description: a known one, or else one line of the engine's arithmetic errors.
void expectOneMessage(const OvraCalculatorCtl& panel, const std::set<std::string>& known,
                      std::set<std::string>& otherErrors) {
  // The checks go from exact matches to the loosest one: a text that is no comment, no known
  // description and no marked message must still be a single line that is not empty.
  const std::string& text = panel.tMessages().text();
  if (isTheComments(panel, text) || known.count(text)) return;
  // The message of a marked row counts only while a row is marked; the index is negative when none
  // is.
  if (panel.markedInputRow() >= 0 && text == panel.markedMessage()) return;  // names its box
  ASSERT_FALSE(text.empty());
  ASSERT_EQ(text.find('\n'), std::string::npos) << text;
  otherErrors.insert(text);
}

TEST(RandomEvents, NothingEscapesAnEventAndEveryRunShowsOneMessage) {
  constexpr int kEvents = 100000;
  // The seed is fixed: with the same standard library the events repeat, so the event number in a
  // failure leads back to it. Adding or reordering a draw changes the sequence after it.
  std::mt19937 random(20240611);
  // Yields 0 to n - 1, so n must be at least 1.
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

  OvraCalculatorCtl panel;
  OvraCalculatorCtlProbe probe(panel);
  const std::set<std::string> known = knownDescriptions();
  std::set<std::string> otherErrors;
  panel.Initialize();
  for (int event = 0; event < kEvents; ++event) {
    const int runsBefore = probe.runsStarted();
    // Drawn for option clicks too, where it goes unused. It may name a row that the current layout
    // hides.
    const int box = pick(OvraCalculatorCtl::kInputRows);
    ASSERT_NO_THROW({
      switch (pick(6)) {
        case 0:
          // Indexes come from the full group, so hidden and disabled options get clicks as well.
          panel.optFunct_Click(pick(OvraCalculatorCtl::kFunctionCount));
          break;
        case 1:
          panel.optFormula_Click(pick(OvraCalculatorCtl::kFormulaCount));
          break;
        case 2:
          panel.optMode_Click(pick(OvraCalculatorCtl::kModeCount));
          break;
        case 3:
          panel.typeInput(box, kTexts[pick(static_cast<int>(kTexts.size()))]);
          break;
        case 4:
          panel.txtInput_KeyPress(box, pick(2) ? OvraCalculatorCtl::kEnterKey : '7');
          break;
        case 5:
          panel.txtInput_Validate(box);
          break;
      }
    }) << "event "
       << event;
    // An edit or a refused click starts no run, and an edit has emptied the box, so there is no
    // new message to judge then.
    if (probe.runsStarted() != runsBefore) {
      // A failed ASSERT in the helper returns from the helper alone; this wrapper is what ends the
      // test on it.
      ASSERT_NO_FATAL_FAILURE(expectOneMessage(panel, known, otherErrors)) << "event " << event;
    }
  }
  // Exactly 1 shows that runs did happen and that none began inside another over the whole
  // sequence.
  EXPECT_EQ(probe.deepestRunDepth(), 1);
  for (const std::string& text : otherErrors)
    std::cout << "arithmetic error seen: " << text << "\n";
}

}  // namespace
}  // namespace ovra
