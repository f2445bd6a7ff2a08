// Runs of the sulphide window's model: its results are the engine's, its layout follows the
// conduit type, and no result outlives the inputs it came from.

#include <gtest/gtest.h>

#include <vector>

#include "sulphide_test_support.h"

namespace ovra::sulphide {
namespace {

// Runs the sulphide model through its boxes and compares the outcome with an engine set up
// directly from the same values. A table of gravity and pressure cases does this to the last bit;
// single tests then cover the service life, the layout for each conduit type, warnings and the
// concentration profile. Further tests check that edits, refusals, engine errors and conduit
// changes leave no results from earlier inputs. Setting a box through the model alone only empties
// the results, while the window helper also runs it.
struct RunCase {
  const char* name;
  Conduit conduit;
  std::int16_t formula;
  std::vector<std::pair<Input, const char*>> typed;
};

// Values not listed stay at the engine's defaults on both sides of the comparison. The gravity
// cases set a filling ratio because the default of 100 % is a full pipe, for which the model shows
// no wall flux or corrosion rate.
const RunCase kRunCases[] = {
    {"HalfFullPrandtlColebrook", Conduit::Gravity, kPrandtlColebrook, {{Input::Filling, "50"}}},
    {"ManningStricklerWarmSewage",
     Conduit::Gravity,
     kManningStrickler,
     {{Input::Filling, "35"},
      {Input::Manning, "75"},
      {Input::Length, "1500"},
      {Input::Temperature, "28"},
      {Input::Bod, "400"},
      {Input::SacrificialLayer, "10"}}},
    {"InflowAboveTheLimit",
     Conduit::Gravity,
     kPrandtlColebrook,
     {{Input::Filling, "80"}, {Input::ConcIn, "6"}, {Input::Slope, "20"}, {Input::CaO, "0.5"}}},
    {"ZeroLengthKeepsTheInflow",
     Conduit::Gravity,
     kPrandtlColebrook,
     {{Input::Filling, "60"}, {Input::Length, "0"}, {Input::ConcIn, "0.4"}}},
    {"PressureLineDefaults", Conduit::Pressure, kPrandtlColebrook, {}},
    {"PressureLineOneHourAt20",
     Conduit::Pressure,
     kPrandtlColebrook,
     {{Input::DetentionTime, "3600"}, {Input::Temperature, "20"}, {Input::Diameter, "150"}}},
};

// Found by GoogleTest through argument-dependent lookup, so that a failure shows the case name.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class ResultsAreTheEngines : public testing::TestWithParam<RunCase> {};

// The engine given the same values: the typed ones over the engine's defaults.
OvraCalculatorCls engineFor(const RunCase& c) {
  OvraCalculatorCls engine;
  engine.SewerType(static_cast<std::int16_t>(c.conduit));
  engine.Formula(c.formula);
  for (const auto& [input, text] : c.typed) {
    const InputSpec& item = inputSpec(input);
    // Values whose row has no setter are not known to the engine and stay out of the reference;
    // the others are converted from display units by the row's scale.
    if (item.set != nullptr)
      item.set(engine, textToDouble(text, NumberLocale::enUS()) / item.scale);
  }
  return engine;
}

// The conduit and formula are clicked first, then the boxes filled, and a single Enter runs the
// model. It is sent to the BOD box because that one is visible for both conduit types.
TEST_P(ResultsAreTheEngines, ToTheLastBit) {
  const RunCase& c = GetParam();
  StartedModel window;
  window.model.optConduit_Click(static_cast<int>(c.conduit));
  window.model.optFormula_Click(c.formula);
  for (const auto& [input, text] : c.typed) window.model.typeInput(input, text);
  window.model.txtInput_KeyPress(Input::Bod, SulphideCalculatorCtl::kEnterKey);

  const OvraCalculatorCls engine = engineFor(c);
  int shown = 0;
  for (const ResultSpec& item : resultSpecs()) {
    // Hidden results do not belong to this conduit, and a result without a getter is worked out by
    // the model itself, so neither has an engine value to compare with.
    if (!window.model.txtResult(item.id).visible || item.get == nullptr) continue;
    ++shown;
    // Must be an ASSERT, since the next line dereferences the value and an empty optional there is
    // undefined behaviour.
    ASSERT_TRUE(window.model.resultValue(item.id)) << item.name;
    EXPECT_EQ(*window.model.resultValue(item.id), item.get(engine)) << item.name;
    // The text is checked as well as the number, so a wrong pattern is noticed even where the
    // value is right.
    EXPECT_EQ(window.model.txtResult(item.id).text(),
              formatPattern(item.get(engine), item.pattern, NumberLocale::enUS()))
        << item.name;
  }
  // Counting the compared results stops the loop from passing by skipping them. A pressure line
  // shows just the outlet concentration and the alkalinity, hence 2.
  EXPECT_EQ(shown, c.conduit == Conduit::Gravity ? 7 : 2);
  EXPECT_FALSE(window.model.lastRunFailed());
}

INSTANTIATE_TEST_SUITE_P(GravityAndPressure, ResultsAreTheEngines, testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SulphideRuns, PressureLineMatchesTheWorkedValue) {
  StartedModel window;
  window.model.optConduit_Click(1);
  window.type({{Input::DetentionTime, "3600"}, {Input::Temperature, "20"}});
  // The tolerance is half a unit in the fourth decimal, the precision of the worked value; the box
  // itself shows three decimals.
  EXPECT_NEAR(*window.model.resultValue(Result::ConcOut), 2.6664, 5e-5);
  EXPECT_EQ(window.model.txtResult(Result::ConcOut).text(), "2.666");
}

TEST(SulphideRuns, ServiceLifeIsTheLayerOverTheCorrosionVelocity) {
  StartedModel window;
  window.type({{Input::Filling, "50"}, {Input::SacrificialLayer, "10"}});
  const double rate = *window.model.resultValue(Result::CorrosionRate);
  ASSERT_GT(rate, 0);
  // Exact comparison works because the model has to make the same single division, layer by rate,
  // in doubles.
  EXPECT_EQ(*window.model.resultValue(Result::ServiceLife), 10 / rate);

  window.type({{Input::SacrificialLayer, ""}});  // no layer: no service life, no message
  EXPECT_FALSE(window.model.resultValue(Result::ServiceLife));
  EXPECT_TRUE(window.model.resultValue(Result::CorrosionRate));
  EXPECT_FALSE(window.model.lastRunFailed());

  window.type({{Input::SacrificialLayer, "1E308"}});  // more years than a double holds
  EXPECT_FALSE(window.model.resultValue(Result::ServiceLife));
  // The quotient passes the largest double, about 1.8E308, only when the rate is below roughly
  // 0.56, so the test depends on these inputs giving a slow corrosion.
  EXPECT_EQ(window.model.tMessages().text(), "Overflow");

  // With no sulphide flowing in and no BOD to form it, the rate is exactly 0. The layer goes back
  // to 10, so the empty service life comes from the zero rate and not from the overflow before.
  window.type({{Input::SacrificialLayer, "10"}, {Input::ConcIn, "0"}, {Input::Bod, "0"}});
  // Comparing the optional itself also requires a value to be present: an empty one is not equal
  // to 0.0.
  EXPECT_EQ(window.model.resultValue(Result::CorrosionRate), 0.0);
  EXPECT_FALSE(window.model.resultValue(Result::ServiceLife)) << "empty where the rate is 0";
}

TEST(SulphideLayout, FollowsTheConduitTypeAndTheFormula) {
  StartedModel window;
  // Both helpers capture by reference, so after a click they report the new layout.
  auto shows = [&](Input input) { return window.model.txtInput(input).visible; };
  auto showsResult = [&](Result result) { return window.model.txtResult(result).visible; };

  EXPECT_TRUE(shows(Input::Length) && shows(Input::Roughness) && shows(Input::Viscosity));
  EXPECT_FALSE(shows(Input::DetentionTime) || shows(Input::Manning));
  EXPECT_TRUE(showsResult(Result::ConcLimit) && showsResult(Result::CorrosionRate));
  EXPECT_TRUE(window.model.optFormula(1).visible);

  // Switching the formula swaps the roughness and viscosity boxes for the Manning coefficient.
  window.model.optFormula_Click(1);
  EXPECT_TRUE(shows(Input::Manning));
  EXPECT_FALSE(shows(Input::Roughness) || shows(Input::Viscosity));

  // Manning-Strickler is still chosen here, so its coefficient box has to disappear because of the
  // conduit alone.
  window.model.optConduit_Click(1);
  for (Input input : {Input::Diameter, Input::DetentionTime, Input::Bod, Input::Temperature,
                      Input::ConcIn, Input::Density, Input::Cement, Input::CaO})
    EXPECT_TRUE(shows(input)) << inputSpec(input).name;
  for (Input input : {Input::Roughness, Input::Manning, Input::Slope, Input::Filling,
                      Input::Viscosity, Input::Length, Input::SacrificialLayer})
    EXPECT_FALSE(shows(input)) << inputSpec(input).name;
  // The detention time is in this list as a result but among the shown boxes above as an input: it
  // is computed for a gravity pipe and typed for a pressure line.
  for (Result result : {Result::DetentionTime, Result::ConcLimit, Result::FluxToAtmosphere,
                        Result::FluxToPipeWall, Result::CorrosionRate, Result::ServiceLife})
    EXPECT_FALSE(showsResult(result)) << resultSpec(result).name;
  EXPECT_TRUE(showsResult(Result::ConcOut) && showsResult(Result::Alkalinity));
  EXPECT_FALSE(window.model.optFormula(0).visible || window.model.lblFormula().visible);
  EXPECT_EQ(window.model.lblInput(Input::DetentionTime).caption, "Detention time (s):");
}

TEST(SulphideStaleResults, AnEditEmptiesEveryResultAtOnce) {
  StartedModel window;
  window.type({{Input::Filling, "50"}});
  ASSERT_FALSE(window.resultsEmpty());
  // Only typed, with no Enter or leaving of the box, so the results must vanish because of the
  // edit itself and not a new run.
  window.model.typeInput(Input::Temperature, "2");
  EXPECT_TRUE(window.resultsEmpty());
}

TEST(SulphideStaleResults, ARefusedRunLeavesNoOldResult) {
  StartedModel window;
  window.type({{Input::Filling, "50"}});
  window.type({{Input::CaO, "1.5"}});
  for (const ResultSpec& item : resultSpecs())
    EXPECT_TRUE(window.model.txtResult(item.id).text().empty()) << item.name;
  // The profile is kept apart from the result boxes, so clearing those would not prove that the
  // old curve has gone.
  EXPECT_TRUE(window.model.profile().empty());
  EXPECT_TRUE(window.model.lastRunFailed());
}

TEST(SulphideStaleResults, AnEngineErrorLeavesOnlyWhatItCouldCompute) {
  StartedModel window;
  window.type({{Input::Filling, "50"}});
  // The slope passes the input checks, as a value over 480 mm/m is refused by the engine and not
  // by the box. So the run starts and fails midway, unlike a refused input.
  window.type({{Input::Slope, "1000"}});  // beyond the flow law's range
  EXPECT_EQ(window.model.tMessages().text(), "invalid value ; slope < 0.1 mm/m or > 480 mm/m");
  EXPECT_FALSE(window.model.resultValue(Result::ConcOut));
  // The alkalinity depends on the pipe material and not on the flow, so it survives the slope
  // error.
  EXPECT_EQ(window.model.resultValue(Result::Alkalinity),
            window.model.engine().PipeMaterialAlkalinity());
  EXPECT_TRUE(window.model.profile().empty());
}

TEST(SulphideStaleResults, ChangingTheConduitRecomputesEverything) {
  StartedModel window;
  window.type({{Input::Filling, "50"}});
  // Copied out as a number before the click, since the model's value is replaced by the new run.
  const double gravityOut = *window.model.resultValue(Result::ConcOut);
  window.model.optConduit_Click(1);
  // The click alone must run the model again; no Enter follows it.
  EXPECT_NE(*window.model.resultValue(Result::ConcOut), gravityOut);
  EXPECT_FALSE(window.model.resultValue(Result::ConcLimit));
  EXPECT_TRUE(window.model.txtResult(Result::CorrosionRate).text().empty());
}

TEST(SulphideFullPipe, SaysSoInWordsAndShowsTheRest) {
  StartedModel window;  // the engine's default filling ratio is 100 %
  ASSERT_EQ(window.model.txtInput(Input::Filling).text(), "100");
  const std::string& messages = window.model.tMessages().text();
  EXPECT_NE(messages.find("The pipe runs full (filling ratio 100 %)"), std::string::npos);
  // The engine's own error text for this case must be replaced by the sentence above, not shown
  // beside it.
  EXPECT_EQ(messages.find("Division by zero"), std::string::npos);
  for (Result result : {Result::FluxToPipeWall, Result::CorrosionRate, Result::ServiceLife})
    EXPECT_TRUE(window.model.txtResult(result).text().empty()) << resultSpec(result).name;
  for (Result result : {Result::DetentionTime, Result::ConcLimit, Result::ConcOut,
                        Result::FluxToAtmosphere, Result::Alkalinity})
    EXPECT_TRUE(window.model.resultValue(result)) << resultSpec(result).name;
  // A full pipe counts as a successful run although three results are empty, since the remaining
  // ones are valid.
  EXPECT_FALSE(window.model.lastRunFailed());
}

TEST(SulphideMessages, ShowTheSulphideWarningsOfTheEngine) {
  StartedModel window;
  window.type({{Input::Filling, "50"}, {Input::Length, "5000"}, {Input::Bod, "600"}});
  EXPECT_GE(*window.model.resultValue(Result::ConcOut), 1.0);
  // The whole text is compared, so this also shows that no second warning appears for the gravity
  // pipe.
  EXPECT_EQ(window.model.tMessages().text(),
            "[WRN205] WARNING: the sulphide concentration at the end of the conduit exceeds the "
            "limit of 1 mg/l. this implies risk of cement corrosion");

  window.model.optConduit_Click(1);  // a limiting concentration of 0: 206 for any inflow
  EXPECT_NE(window.model.tMessages().text().find("[WRN206]"), std::string::npos);
  EXPECT_NE(window.model.tMessages().text().find("[WRN205]"), std::string::npos);
}

TEST(SulphideProfile, RunsFromTheInflowToTheOutlet) {
  StartedModel window;
  window.type({{Input::Filling, "50"}, {Input::Length, "800"}, {Input::ConcIn, "0.2"}});
  const auto& profile = window.model.profile();
  // N steps have N + 1 points, both ends included. The ASSERT matters because front() and back()
  // are undefined on an empty vector.
  ASSERT_EQ(profile.size(), SulphideCalculatorCtl::kProfileSteps + 1u);
  EXPECT_EQ(profile.front().position, 0);
  EXPECT_NEAR(profile.front().concentration, 0.2, 1e-12);
  EXPECT_EQ(profile.back().position, 800);
  // The last point must be the outlet result itself, to the last bit, or the curve and the result
  // box could disagree.
  EXPECT_EQ(profile.back().concentration, *window.model.resultValue(Result::ConcOut));
  // Starts at 1 because each point is compared with the one before it; two equal neighbours would
  // also fail.
  for (std::size_t i = 1; i < profile.size(); ++i)
    EXPECT_GT(profile[i].concentration, profile[i - 1].concentration);

  window.model.optConduit_Click(1);
  const auto& pressure = window.model.profile();
  ASSERT_EQ(pressure.size(), SulphideCalculatorCtl::kProfileSteps + 1u);
  // The 800 typed as length no longer sets the end of the curve, as that box is hidden for a
  // pressure line.
  EXPECT_EQ(pressure.back().position, 900);
  EXPECT_EQ(pressure.back().concentration, *window.model.resultValue(Result::ConcOut));
  // The middle index is the true midpoint only while the number of steps is even; an odd number
  // would round down and break the mean checked next.
  const double half = pressure[SulphideCalculatorCtl::kProfileSteps / 2].concentration;
  EXPECT_NEAR(half, (pressure.front().concentration + pressure.back().concentration) / 2, 1e-12)
      << "a pressure line builds up linearly";
}

}  // namespace
}  // namespace ovra::sulphide
