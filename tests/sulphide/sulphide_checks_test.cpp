// Inputs the model is not meant for are refused with a message that names the box and the
// accepted range, before the engine sees any of them.

#include <gtest/gtest.h>

#include "sulphide_test_support.h"

namespace ovra::sulphide {
namespace {

// Drives the sulphide model with typed text and checks what it accepts, refuses and writes back.
// The table pairs one bad text with the exact message expected, and a parameterised test runs it
// against a window that already has results. The tests after it cover the range edges, several
// refusals in one run, hidden boxes, regional number formats and rounding. Typing through the
// window helper also runs the model, so messages and results can be read straight afterwards.
struct RefusalCase {
  const char* name;
  Input input;
  const char* typed;
  const char* message;
};

// Messages are compared whole, so a changed caption, unit or punctuation mark fails here. The
// limits differ by box: BOD, length and inflow accept 0, while cement, density and CaO need more
// than 0. The last three rows fail while the text is read as a number, before a range applies;
// 1E400 is well formed but exceeds the largest double, about 1.8E308.
const RefusalCase kRefusals[] = {
    {"NegativeBod", Input::Bod, "-1", "BOD (mg/l): enter a value of 0 or more."},
    {"NegativeLength", Input::Length, "-0.5", "Lenght (m): enter a value of 0 or more."},
    {"NegativeSulphideIn", Input::ConcIn, "-2",
     "Sulph. conc. in (mg/l): enter a value of 0 or more."},
    {"NegativeCement", Input::Cement, "-400",
     "Cement ratio (kg/m³): enter a value greater than 0."},
    {"NoCement", Input::Cement, "0", "Cement ratio (kg/m³): enter a value greater than 0."},
    {"ZeroDensity", Input::Density, "0", "Material density (kg/m³): enter a value greater than 0."},
    {"NegativeDensity", Input::Density, "-2400",
     "Material density (kg/m³): enter a value greater than 0."},
    {"CaOAboveOne", Input::CaO, "1.01",
     "CaO-ratio. cement (-): enter a value greater than 0 and at most 1."},
    {"CaOBelowZero", Input::CaO, "-0.1",
     "CaO-ratio. cement (-): enter a value greater than 0 and at most 1."},
    {"NoCaO", Input::CaO, "0",
     "CaO-ratio. cement (-): enter a value greater than 0 and at most 1."},
    {"FreezingWater", Input::Temperature, "-0.5", "Temperature (°C): enter a value from 0 to 40."},
    {"HotWater", Input::Temperature, "40.1", "Temperature (°C): enter a value from 0 to 40."},
    {"NegativeLayer", Input::SacrificialLayer, "-1",
     "Sacrificial layer (mm): enter a value of 0 or more."},
    {"NotANumber", Input::Bod, "abc", "BOD (mg/l): “abc” is not a number; write it like 1234.5."},
    {"EmptyBox", Input::Length, "", "Lenght (m): “” is not a number; write it like 1234.5."},
    {"BeyondTheDoubleRange", Input::Bod, "1E400", "BOD (mg/l): Overflow"},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure instead
// of the raw bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusedInput : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedInput, HasItsMessageAndNoResult) {
  const RefusalCase& c = GetParam();
  StartedModel window;
  // A first run at half filling puts results on screen, so the checks below prove that the refused
  // second run clears them and not merely that none were ever there.
  window.type({{Input::Filling, "50"}});
  window.type({{c.input, c.typed}});
  EXPECT_EQ(window.model.tMessages().text(), c.message);
  EXPECT_TRUE(window.model.lastRunFailed());
  for (const ResultSpec& item : resultSpecs())
    EXPECT_FALSE(window.model.resultValue(item.id)) << item.name;
  EXPECT_EQ(window.model.txtInput(c.input).text(), c.typed) << "the box keeps what was typed";
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, RefusedInput, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SulphideChecks, TheEdgesOfEveryRangeAreAccepted) {
  StartedModel window;
  // Cement accepts any value above 0, so 1 merely stands close to its open end, while the 0 for
  // temperature, inflow and length is the limit itself.
  window.type({{Input::Filling, "50"},
               {Input::Temperature, "0"},
               {Input::CaO, "1"},
               {Input::ConcIn, "0"},
               {Input::Cement, "1"},
               {Input::Length, "0"}});
  EXPECT_FALSE(window.model.lastRunFailed()) << window.model.tMessages().text();
  // The other end of both ranges: 40 is included, but CaO excludes 0, so a tiny positive value is
  // used.
  window.type({{Input::Temperature, "40"}, {Input::CaO, "0.000001"}});
  EXPECT_FALSE(window.model.lastRunFailed()) << window.model.tMessages().text();
}

TEST(SulphideChecks, EveryRefusalIsReportedAtOnce) {
  StartedModel window;
  // Both texts are entered before one run, which must gather the refusals instead of stopping at
  // the first. They are joined by a blank line, with BOD ahead of CaO.
  window.type({{Input::Bod, "-1"}, {Input::CaO, "2"}});
  EXPECT_EQ(window.model.tMessages().text(),
            "BOD (mg/l): enter a value of 0 or more.\r\n\r\n"
            "CaO-ratio. cement (-): enter a value greater than 0 and at most 1.");
}

TEST(SulphideChecks, AHiddenBoxIsNotChecked) {
  StartedModel window;
  // With the length box showing, -5 is refused; the switch of conduit hides the box and runs the
  // model again, and that run must pass.
  window.type({{Input::Length, "-5"}});
  window.model.optConduit_Click(1);  // a pressure line has no length
  EXPECT_FALSE(window.model.lastRunFailed()) << window.model.tMessages().text();
}

// Numbers follow the regional settings strictly: a German "1.5" is refused, never read as 15.
TEST(SulphideChecks, ParsingFollowsTheRegionalFormatStrictly) {
  StartedModel window(NumberLocale::deDE());
  window.type({{Input::Filling, "50"}, {Input::CaO, "0,5"}});
  EXPECT_FALSE(window.model.lastRunFailed());
  EXPECT_EQ(window.model.engine().PipeWallCementCaOContent(), 0.5);

  // In German format the dot groups thousands, and a single digit after it is no valid group.
  // Dropping the dot would give 15, a temperature inside the range, so the mistake would go
  // unnoticed.
  window.type({{Input::Temperature, "1.5"}});
  EXPECT_EQ(window.model.tMessages().text(),
            "Temperature (°C): “1.5” is not a number; write it like 1234,5.");
  // The comma makes this a proper 40.5, so it gets past the number check and is stopped by the
  // range.
  window.type({{Input::Temperature, "40,5"}});
  EXPECT_EQ(window.model.tMessages().text(), "Temperature (°C): enter a value from 0 to 40.");
}

TEST(SulphideChecks, TheValuesUsedAreWrittenBackInTheRegionalFormat) {
  StartedModel window(NumberLocale::deDE());
  // Here the dot is a valid group, so 1.250 means 1250. The box then shows it without grouping,
  // and 50,0 loses its needless decimal.
  window.type({{Input::Filling, "50,0"}, {Input::Bod, "1.250"}});
  EXPECT_EQ(window.model.txtInput(Input::Filling).text(), "50");
  EXPECT_EQ(window.model.txtInput(Input::Bod).text(), "1250");
  EXPECT_EQ(window.model.engine().WaterBOD(), 1250);
}

// Beyond 15 digits the box shows the value rounded, and the engine gets just that value, so
// the box shows what was computed and a second run gives the same results.
TEST(SulphideChecks, TheBoxShowsExactlyTheValueComputed) {
  StartedModel window;
  // Seventeen significant digits are typed; rounding to fifteen turns ...34567 into ...346. The
  // engine check compares exactly, so passing it the unrounded number would fail.
  window.type({{Input::Filling, "50"}, {Input::CaO, "0.12345678901234567"}});
  EXPECT_EQ(window.model.txtInput(Input::CaO).text(), "0.123456789012346");
  EXPECT_EQ(window.model.engine().PipeWallCementCaOContent(), 0.123456789012346);
  const double rate = *window.model.resultValue(Result::CorrosionRate);
  // Leaving the box runs the model once more from the rounded text, which must give the identical
  // rate.
  window.model.txtInput_Validate(Input::CaO);
  EXPECT_EQ(*window.model.resultValue(Result::CorrosionRate), rate);
}

TEST(SulphideChecks, OptionNamesFindTheirRows) {
  // Comparing addresses shows that the lookup returns the table's own row and not a copy.
  for (const InputSpec& item : inputSpecs()) EXPECT_EQ(findInput(item.name), &item);
  EXPECT_EQ(findInput("colour"), nullptr);
  const InputSpec& temperature = *findInput("temperature");
  EXPECT_FALSE(refusal(temperature, 20, NumberLocale::enUS()));
  // An accepted value gives an empty refusal and a rejected one the message text, so callers can
  // test it like a condition.
  EXPECT_EQ(refusal(temperature, 41, NumberLocale::enUS()),
            "Temperature (°C): enter a value from 0 to 40.");
}

}  // namespace
}  // namespace ovra::sulphide
