// The worked examples of docs/technical-reference.md and its German translation against the
// program: each example's given values are typed into a freshly started calculator (or
// sulphide window) in the document's number format, as a user would, and every value the
// example states is compared with what the program shows or computes, so the reference
// cannot drift from the code.

#include <gtest/gtest.h>

#include <iomanip>
#include <optional>
#include <regex>
#include <string>

#include "panel/OvraCalculatorCtl.h"
#include "records/calculation.h"
#include "records/record_fields.h"
#include "sulphide/SulphideCalculatorCtl.h"
#include "tests/docs/reference_examples.h"
#include "tests/docs/reference_steps.h"

namespace ovra::docs {
namespace {

// Passed to the KeyPress handlers after typing, since it is Enter that makes a window calculate.
constexpr int kEnterKey = 13;

// One translation of the reference: where it is, how it writes its tables, and the number
// format of the window whose boxes it quotes.
struct Reference {
  const char* name;
  const char* path;
  Dialect dialect;
  NumberLocale locale;
};

// Names the translation in a failed test's parameter.
void PrintTo(const Reference& reference, std::ostream* out) { *out << reference.name; }

// The two paths are macros, so the build must define them. Dialect's values are given by position:
// choice, given, shown, step, none and separator. The separator and the locale have to agree,
// because the same figures are parsed with the one and shown by the window with the other.
const Reference kReferences[] = {
    {"English", OVRA_TECHNICAL_REFERENCE, Dialect{}, NumberLocale::enUS()},
    {"German", OVRA_TECHNICAL_REFERENCE_DE,
     Dialect{"Auswahl", "gegeben", "angezeigt", "Zwischenwert", "keine", ','},
     NumberLocale::deDE()},
};

std::string where(const ExampleRow& row) {
  return "line " + std::to_string(row.line) + " (" + row.quantity + ", `" + row.key + "`)";
}

// The entries of a messages box by their tags, "WRN204, ADV301", or "none".
std::string messageTags(const std::string& messages) {
  // Static, so the pattern is compiled once. The capture leaves out the brackets, and the tags
  // keep their order in the box, so an example must list them in that order too. A text without
  // such a tag gives "none", like an empty one.
  static const std::regex kTag(R"(\[((?:WRN|ADV)\d+)\])");
  std::string tags;
  for (auto it = std::sregex_iterator(messages.begin(), messages.end(), kTag);
       it != std::sregex_iterator(); ++it)
    tags += (tags.empty() ? "" : ", ") + (*it)[1].str();
  return tags.empty() ? "none" : tags;
}

// An unknown key fails the test without ending it, so the remaining rows of the example are still
// checked. The failure lists the known keys, which makes a typing error in the document easy to
// spot.
void expectStep(const ExampleRow& row, const StepContext& context, char decimalSeparator) {
  const StepSpec* step = findStep(row.key);
  if (step == nullptr) {
    std::string known;
    for (const StepSpec& step : stepSpecs()) known += " " + std::string(step.key);
    ADD_FAILURE() << where(row) << ": no such step; the steps are" << known;
    return;
  }
  // The allowed difference comes from how the value is written: "0.1657" accepts 0.16565 to
  // 0.16575, and one more digit narrows that tenfold. The factor 1 + 1e-9 below leaves room for
  // floating-point error when the value lies right on the edge.
  const WrittenNumber written = writtenNumber(row.value, decimalSeparator);
  const double actual = step->value(context);
  // The written value is the program's rounded to the digits shown.
  EXPECT_LE(std::abs(actual - written.value), written.halfUnit * (1 + 1e-9))
      << where(row) << ": the document says " << row.value << ", the program computes "
      << std::setprecision(10) << actual;
}

// The first matching row counts. An absent key gives nullopt, which callers replace with 0 or use
// to skip a step; a value that is not a number throws instead.
std::optional<double> givenNumber(const WorkedExample& example, std::string_view key,
                                  char decimalSeparator) {
  for (const ExampleRow& row : example.rows)
    if (row.role == "given" && row.key == key)
      return writtenNumber(row.value, decimalSeparator).value;
  return std::nullopt;
}

std::string choice(const WorkedExample& example, std::string_view key, std::string fallback) {
  for (const ExampleRow& row : example.rows)
    if (row.role == "choice" && row.key == key) return row.value;
  return fallback;
}

// Boxes are found by the field they currently hold, not by a fixed index, and hidden ones are
// passed over. The number is written in the panel's own locale, so that the box reads back the
// same value.
void typeIntoBox(OvraCalculatorCtl& panel, Field field, double value) {
  for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i) {
    if (panel.txtInput(i).visible && panel.txtInput(i).fieldId == fieldId(field)) {
      panel.typeInput(i, generalText(value, panel.locale()));
      panel.txtInput_KeyPress(i, kEnterKey);
      return;
    }
  }
  ADD_FAILURE() << "no input box for field " << fieldId(field);
}

// The "<no box>" text makes a comparison fail readably when the chosen function or mode does not
// show this field.
std::string outputText(const OvraCalculatorCtl& panel, Field field) {
  for (int i = 0; i < OvraCalculatorCtl::kOutputRows; ++i)
    if (panel.txtOutput(i).visible && panel.txtOutput(i).fieldId == fieldId(field))
      return panel.txtOutput(i).text();
  return "<no box>";
}

// Uses two panels: one goes through the whole example, the other stops once the function is chosen
// and supplies the solver's starting diameter. The rows are then compared with the first one. A
// failed ASSERT leaves only this function, so the test goes on with the next example.
void checkPanelExample(const WorkedExample& example, const Reference& reference) {
  const char separator = reference.dialect.decimalSeparator;
  records::Calculation calculation;
  // An example has to state its function, as the fallback here is empty; formula and mode may be
  // left out and default to Prandtl-Colebrook and simple.
  const auto function = records::functionByKey(choice(example, "function", ""));
  const auto formula = records::formulaByKey(choice(example, "formula", "prandtl-colebrook"));
  const auto mode = records::modeByKey(choice(example, "mode", "simple"));
  ASSERT_TRUE(function && formula && mode) << "unknown function, formula or mode";
  calculation.function = *function;
  calculation.formula = *formula;
  calculation.mode = *mode;
  for (const ExampleRow& row : example.rows) {
    // The previous diameter belongs to the window's history, not to the calculation, and is typed
    // in separately below.
    if (row.role != "given" || row.key == "previous-diameter") continue;
    const auto field = records::givenFieldByKey(row.key);
    ASSERT_TRUE(field) << where(row) << ": not a box one types into";
    calculation.given.push_back({*field, writtenNumber(row.value, separator).value});
  }

  OvraCalculatorCtl panel(reference.locale);
  panel.Initialize();
  // The window's history: a flow rate computed for this diameter before.
  if (const auto previous = givenNumber(example, "previous-diameter", separator))
    typeIntoBox(panel, Field::Diameter, *previous);
  // A solver starts from what the engine holds once the function is chosen.
  OvraCalculatorCtl chosen(panel);
  // Applied without given values, so the engine of `chosen` keeps the diameter it had when the
  // function was picked. The copy was made after the previous diameter was typed, so that history
  // is included; reading the diameter from `panel` after its run would give the solution instead.
  records::Calculation selectionOnly = calculation;
  selectionOnly.given.clear();
  records::applyCalculation(chosen, selectionOnly);
  // A value in the result means the panel refused the calculation, hence the ASSERT_FALSE before
  // anything is compared.
  const auto refusal = records::applyCalculation(panel, calculation);
  ASSERT_FALSE(refusal) << "the window does not take the example's values";

  // The context only refers to the panel's engine, so the panel must outlive it and must not be
  // edited while the rows are checked. The flow is written in l/s and divided by 1000: 50 becomes
  // 0.05 m³/s. Without a flow or min-shear row the value is 0.
  const StepContext context{panel.engine(), code(calculation.function), chosen.engine().Diameter(),
                            givenNumber(example, "flow", separator).value_or(0) / 1000,
                            givenNumber(example, "min-shear", separator).value_or(0)};
  // Rows are told apart by role, and "messages" must be tested before the general "shown" case
  // because it names no result box. Choice and given rows match no branch; they were used up when
  // the panel was set up.
  for (const ExampleRow& row : example.rows) {
    if (row.role == "step") {
      expectStep(row, context, separator);
    } else if (row.role == "shown" && row.key == "messages") {
      EXPECT_EQ(messageTags(panel.tMessages().text()), row.value) << where(row);
    } else if (row.role == "shown") {
      const auto field = records::fieldByKey(row.key);
      ASSERT_TRUE(field) << where(row) << ": no such box";
      EXPECT_EQ(outputText(panel, *field), row.value) << where(row);
    }
  }
}

const sulphide::ResultSpec* resultByName(std::string_view name) {
  for (const sulphide::ResultSpec& result : sulphide::resultSpecs())
    if (result.name == name) return &result;
  return nullptr;
}

// Types the document's texts as they stand, whereas the panel check parses each number and has it
// written again. The document's number format must therefore be the one this window reads.
void checkSulphideExample(const WorkedExample& example, const Reference& reference) {
  sulphide::SulphideCalculatorCtl window(reference.locale);
  window.Initialize();
  // Only the exact words "pressure" and "manning-strickler" select option 1; any other text, or
  // none, selects option 0.
  window.optConduit_Click(choice(example, "conduit", "") == "pressure" ? 1 : 0);
  window.optFormula_Click(choice(example, "formula", "") == "manning-strickler" ? 1 : 0);
  std::optional<sulphide::Input> last;
  for (const ExampleRow& row : example.rows) {
    if (row.role != "given") continue;
    const sulphide::InputSpec* input = sulphide::findInput(row.key);
    ASSERT_NE(input, nullptr) << where(row) << ": the sulphide window has no such box";
    // Typing does not calculate yet. All values go in first, and a single Enter in the last box
    // used then runs them together, so no half-filled state is calculated on the way.
    window.typeInput(input->id, row.value);
    last = input->id;
  }
  // Guards the dereference of `last` in the next line, which would be undefined for an example
  // without given rows.
  ASSERT_TRUE(last) << "the example gives no value";
  window.txtInput_KeyPress(*last, kEnterKey);

  // With -1 as the function and the solver's fields left at 0, the step `found` throws here
  // instead of searching for a target of 0.
  const StepContext context{window.engine(), -1};
  for (const ExampleRow& row : example.rows) {
    if (row.role == "step") {
      expectStep(row, context, reference.dialect.decimalSeparator);
    } else if (row.role == "shown" && row.key == "messages") {
      EXPECT_EQ(messageTags(window.tMessages().text()), row.value) << where(row);
    } else if (row.role == "shown") {
      const sulphide::ResultSpec* result = resultByName(row.key);
      ASSERT_NE(result, nullptr) << where(row) << ": the sulphide window has no such result";
      EXPECT_EQ(window.txtResult(result->id).text(), row.value) << where(row);
    }
  }
}

class TechnicalReference : public testing::TestWithParam<Reference> {
 protected:
  // Reads and parses the file again on each call, so the tests share no state. A malformed
  // document throws here and fails the test that asked for it.
  std::vector<WorkedExample> examples() const {
    return readExamples(readFile(GetParam().path), GetParam().dialect);
  }
};

// The other test loops over the examples and would pass without checking anything if no marker
// were recognised; this one fails in that case.
TEST_P(TechnicalReference, StatesItsWorkedExamplesInCheckedTables) {
  EXPECT_FALSE(examples().empty()) << "no \"<!-- checked example: ... -->\" table";
}

TEST_P(TechnicalReference, WorkedExamplesGiveWhatTheProgramComputes) {
  for (const WorkedExample& example : examples()) {
    // Adds the example's name and line to each failure reported inside the helpers, which on their
    // own name only the row.
    SCOPED_TRACE("example \"" + example.name + "\", line " + std::to_string(example.line));
    // The presence of a conduit choice decides which window an example belongs to; its value does
    // not matter here. An example for the sulphide window must therefore state it even when it is
    // the default.
    if (!choice(example, "conduit", "").empty())
      checkSulphideExample(example, GetParam());
    else
      checkPanelExample(example, GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(Translations, TechnicalReference, testing::ValuesIn(kReferences),
                         [](const testing::TestParamInfo<Reference>& info) {
                           // "English" and "German" become the test name suffixes, so a further
                           // translation needs a unique name of letters and digits.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace ovra::docs
