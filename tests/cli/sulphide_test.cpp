// The sulphide command runs the engine's model on the given values and the engine's
// defaults, each result on its own.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/sulphide_model.h"
#include "cli/usage_error.h"
#include "cli_test_support.h"
#include "engine/OvraCalculatorCls.h"

namespace ovra::cli {
namespace {

// Compares runSulphideModel with an engine set by hand to the same values, then checks the
// sulphide command's text, JSON and exit status. Lookup by name tells two situations apart: a
// result that does not apply to the chosen line is absent and gives a null pointer, while one that
// applies but could not be computed is present with an empty value and an error text.
const SulphideValue* find(const std::vector<SulphideValue>& values, std::string_view name) {
  for (const SulphideValue& v : values)
    if (v.name == name) return &v;
  return nullptr;
}

TEST(Sulphide, GravityLineResultsAreTheEnginesForTheGivenValues) {
  const SulphideOutcome out = runSulphideModel(
      {0, 0, false, {{"filling", "50"}, {"length", "400"}, {"bod", "250"}, {"cao", "0.6"}}});
  OvraCalculatorCls pipe;
  // The option takes percent and the engine a fraction, so 50 becomes 0.5 here. The other three
  // values go over unscaled.
  pipe.Filling(0.5);
  pipe.Length(400);
  pipe.WaterBOD(250);
  pipe.PipeWallCementCaOContent(0.6);
  const std::pair<const char*, double> expected[] = {
      {"residence-time", pipe.ResidenceTime()},
      {"sulphide-limit", pipe.WaterSulphideConcLimit()},
      {"sulphide-out", pipe.WaterSulphideConcOut()},
      {"flux-atmosphere", pipe.SulphideFluxToAtmosphere()},
      {"flux-pipe-wall", pipe.SulphideFluxToPipeWall()},
      {"alkalinity", pipe.PipeMaterialAlkalinity()},
      {"corrosion-rate", pipe.PipeWallCorrosionRate()},
  };
  // Equal counts, with each of the distinct names found below, leave no room for an extra result.
  ASSERT_EQ(out.results.size(), std::size(expected));
  for (const auto& [name, value] : expected) {
    const SulphideValue* result = find(out.results, name);
    ASSERT_NE(result, nullptr) << name;
    // Exact, with no tolerance. A value that was not computed fails too, as an empty optional
    // equals no number.
    EXPECT_EQ(result->value, value) << name;
  }
  // Inputs are reported back in the unit of the option: 50, not the engine's 0.5.
  EXPECT_EQ(find(out.inputs, "filling")->value, 50);
  EXPECT_EQ(find(out.inputs, "temperature")->value, 16);  // the engine's default
  EXPECT_FALSE(out.failed());
}

TEST(Sulphide, PressureLineBuildsUpOverTheGivenTime) {
  const SulphideOutcome out =
      runSulphideModel({1, 0, false, {{"residence-time", "3600"}, {"temperature", "20"}}});
  // The tolerance is half a unit in the fourth decimal, so 2.66635 to 2.66645 passes.
  EXPECT_NEAR(*find(out.results, "sulphide-out")->value, 2.6664, 5e-5);
  EXPECT_EQ(*find(out.results, "residence-time")->value, 3600);
  for (const char* gravityOnly :
       {"sulphide-limit", "flux-atmosphere", "flux-pipe-wall", "corrosion-rate"})
    EXPECT_EQ(find(out.results, gravityOnly), nullptr) << gravityOnly;
  EXPECT_EQ(find(out.inputs, "slope"), nullptr);
}

TEST(Sulphide, FullPipeHasNoWallFluxAndTheOtherResultsStand) {
  const SulphideOutcome out = runSulphideModel({});  // the engine's default: filling 100 %
  EXPECT_FALSE(find(out.results, "flux-pipe-wall")->value.has_value());
  EXPECT_FALSE(find(out.results, "flux-pipe-wall")->error.empty());
  EXPECT_TRUE(find(out.results, "sulphide-out")->value.has_value());
  // One result without a value marks the outcome as failed even though sulphide-out has its
  // number.
  EXPECT_TRUE(out.failed());
}

TEST(Sulphide, InputsOfTheOtherFormulaAreRefused) {
  EXPECT_THROW(runSulphideModel({0, 1, true, {{"roughness", "1"}}}), UsageError);
  EXPECT_THROW(runSulphideModel({0, 0, false, {{"manning", "80"}}}), UsageError);
  // The same option that was just refused passes once formula 1 is chosen.
  EXPECT_NO_THROW(runSulphideModel({0, 1, true, {{"manning", "80"}}}));
}

TEST(Sulphide, CommandPrintsLabelsAndJsonCarriesFullDoubles) {
  // The filling is needed for status 0: at the default full pipe the wall flux has no value and
  // the command exits with 1, as the last test shows.
  const auto text = runInProcess({"sulphide", "--filling", "50"});
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("Corrosion vel. (mm/yr):"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("BOD (mg/l):"), std::string::npos);

  const auto json = runInProcess({"sulphide", "--filling", "50", "--json"});
  const auto out = nlohmann::json::parse(json.out);
  OvraCalculatorCls pipe;
  pipe.Filling(0.5);
  for (const auto& result : out["results"]) {
    if (result["name"] == "corrosion-rate") {
      // Equality is fair after the trip through text, because nlohmann::json writes enough digits
      // for a double to read back unchanged.
      EXPECT_EQ(result["value"].get<double>(), pipe.PipeWallCorrosionRate());
    }
  }
  EXPECT_TRUE(out["error"].is_null());
}

TEST(Sulphide, ValueThatCannotBeComputedExitsOne) {
  const auto run = runInProcess({"sulphide"});
  EXPECT_EQ(run.status, 1);
  // The error stands in the report on standard output, next to the results that could be computed.
  EXPECT_NE(run.out.find("error: "), std::string::npos);
}

}  // namespace
}  // namespace ovra::cli
