// Exit statuses and messages of the command line: usage errors exit 2 before anything is
// calculated, calculation errors exit 1 with the window's message, success exits 0.

#include <gtest/gtest.h>

#include "cli/selection.h"
#include "cli/usage_error.h"
#include "cli_test_support.h"
#include "texts/calc_error.h"

namespace ovra::cli {
namespace {

// A command line that must be refused. `args` leaves out the program name, which runInProcess puts
// in front. `name` becomes part of the test's name, so it has to be unique in the table and made
// of letters and digits.
struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  const char* message;  // part of what standard error says
};

// Test names carry the case name; no byte dump of the case.
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

// Whether an option is refused depends on function, formula and mode together: --viscosity fails
// here with flow-rate in simple mode, while the same option with --detailed gets as far as the
// calculation in MessagesSpeakTheDisplayLanguage. The sewer type cases keep the check ahead of any
// rounding: 1.4 would round to 1, a valid kind, and still has to be refused with the text the user
// typed. 70000 lies above what 16 bits hold and has a message of its own.
const UsageCase kUsageCases[] = {
    {"NoCommand", {}, "A subcommand is required"},
    {"UnknownCommand", {"volume"}, "unknown command 'volume'"},
    {"UnknownFormula", {"flow-rate", "--formula", "hw"}, "hw"},
    {"UnknownLanguage", {"--lang", "it", "flow-rate"}, "it"},
    {"RoughnessWithManning",
     {"roughness", "--formula", "ms"},
     "roughness is not available with formula ms"},
    {"CriticalSlopeWithManning",
     {"critical-slope", "--formula", "ms"},
     "critical-slope is not available with formula ms"},
    {"ViscosityInSimpleMode", {"flow-rate", "--viscosity", "1e-6"}, "no viscosity input"},
    {"ViscosityWithManning",
     {"diameter", "--formula", "ms", "--detailed", "--viscosity", "1e-6"},
     "no viscosity input"},
    {"RoughnessWithManningFormula",
     {"flow-rate", "--formula", "ms", "--roughness", "1"},
     "no roughness input"},
    {"ManningWithPrandtlColebrook", {"filling", "--manning", "80"}, "no manning input"},
    {"FlowIsTheResultOfFlowRate", {"flow-rate", "--flow", "10"}, "no flow input"},
    {"DiameterIsTheResultOfDiameter", {"diameter", "--diameter", "300"}, "no diameter input"},
    {"SewerTypeOutsideCriticalSlope", {"slope", "--sewer-type", "1"}, "no sewer-type input"},
    {"CriticalSlopeIgnoresViscosityInSimpleMode",
     {"critical-slope", "--viscosity", "1e-6"},
     "detailed mode only"},
    {"NotANumber", {"flow-rate", "--diameter", "abc"}, "'abc' is not a number"},
    {"GroupedNumber", {"flow-rate", "--diameter", "1,000"}, "'1,000' is not a number"},
    {"DecimalComma", {"flow-rate", "--slope", "3,5"}, "'3,5' is not a number"},
    {"EmptyNumber", {"flow-rate", "--slope", ""}, "'' is not a number"},
    {"HugeNumber", {"flow-rate", "--slope", "1e999"}, "too large"},
    {"SewerTypeBeyond16Bits", {"critical-slope", "--sewer-type", "70000"}, "whole number"},
    {"SewerTypeOfNoKind",
     {"critical-slope", "--sewer-type", "2"},
     "sewer-type: '2' is not a sewer type (0 combined, 1 foul)"},
    {"SewerTypeBetweenTheKinds",
     {"critical-slope", "--sewer-type", "0.7"},
     "sewer-type: '0.7' is not a sewer type (0 combined, 1 foul)"},
    {"SewerTypeRoundedToAKind",
     {"critical-slope", "--sewer-type", "1.4"},
     "sewer-type: '1.4' is not a sewer type (0 combined, 1 foul)"},
    {"BatchNoJobs", {"batch", "x.csv", "--jobs", "0"}, "--jobs"},
    {"BatchWithoutFile", {"batch"}, "input is required"},
    {"BatchTwoCharacterDelimiter", {"batch", "x.csv", "--delimiter", ";;"}, "one character"},
    {"BatchUnreadableFile", {"batch", "/nonexistent/x.csv"}, "cannot read /nonexistent/x.csv"},
    {"SulphideUnknownConduit", {"sulphide", "--conduit", "siphon"}, "siphon"},
    {"SulphideLengthOfPressureLine",
     {"sulphide", "--conduit", "pressure", "--length", "50"},
     "--length does not apply to a pressure line"},
    {"SulphideResidenceTimeOfGravityLine",
     {"sulphide", "--residence-time", "50"},
     "--residence-time does not apply to a gravity line"},
    {"SulphideFormulaOfPressureLine",
     {"sulphide", "--conduit", "pressure", "--formula", "ms"},
     "--formula does not apply"},
    {"SulphideWallWithoutCaO",
     {"sulphide", "--filling", "50", "--cao", "0"},
     "--cao: CaO-ratio. cement (-): enter a value greater than 0 and at most 1."},
    {"SulphideWallWithoutCement",
     {"sulphide", "--filling", "50", "--cement", "0"},
     "--cement: Cement ratio (kg/m³): enter a value greater than 0."},
    {"SulphideNotANumber", {"sulphide", "--bod", "high"}, "'high' is not a number"},
};

// Adds nothing to the fixture; it ties the parameter type to the suite's name.
class UsageErrors : public testing::TestWithParam<UsageCase> {};

// Standard output has to be empty as well, so that a script reading it never takes part of a
// result from a refused run.
TEST_P(UsageErrors, ExitTwoWithAClearMessageAndNoOutput) {
  const auto run = runInProcess(GetParam().args);
  EXPECT_EQ(run.status, 2);
  // Only a fragment is looked for, so the words around it may change without touching the table;
  // the whole text is printed when the fragment is missing.
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

// Without the name function gtest would number the cases, and a failure would show an index into
// the table instead of the case.
INSTANTIATE_TEST_SUITE_P(CommandLine, UsageErrors, testing::ValuesIn(kUsageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, TextOutputShowsTheRowsAndComments) {
  const auto run = runInProcess({"flow-rate", "--diameter", "300.0", "--filling", "100"});
  EXPECT_EQ(run.status, 0);
  const auto out = lines(run.out);
  ASSERT_GE(out.size(), 9u);
  EXPECT_EQ(out[0], "Inputs");
  EXPECT_EQ(out[1], "  Inside diameter (mm):      300");  // rewritten as the run used it
  EXPECT_EQ(out[5], "Results");
  // rfind with position 0 can match only at the start, so this tests the beginning of the line and
  // leaves the calculated figure open.
  EXPECT_EQ(out[6].rfind("  Flow rate (l/s):  ", 0), 0u);
  EXPECT_EQ(out[9].rfind("[WRN204] WARNING", 0), 0u);
}

// 0.05 is a readable number, so it passes the command line's checks and is refused by the
// calculation for lying under 0.1 mm/m. That makes the status 1, where text such as "3,5" for the
// same option gives 2.
TEST(CommandLine, CalculationErrorExitsOneWithTheWindowsMessage) {
  const auto run = runInProcess({"flow-rate", "--slope", "0.05"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "ovra-calc: invalid value ; slope < 0.1 mm/m or > 480 mm/m\n");
}

// Each function's help lists the inputs some formula and mode of it takes, and no other.
TEST(CommandLine, HelpListsOnlyTheOptionsTheFunctionTakes) {
  // `listed` options must appear in the function's help and `absent` ones must not; an option in
  // neither list is not checked, so the lists need not be complete.
  struct Case {
    const char* function;
    std::vector<std::string> listed, absent;
  };
  // A function's own result is absent from its inputs, such as --flow for flow-rate. roughness and
  // critical-slope also lack --manning, because formula ms, which would take it, is refused for
  // both of them in kUsageCases.
  const Case cases[] = {
      {"flow-rate", {"--diameter", "--manning", "--viscosity"}, {"--flow", "--min-shear"}},
      {"diameter", {"--flow", "--roughness", "--json"}, {"--diameter", "--sewer-type"}},
      {"roughness", {"--flow", "--diameter"}, {"--roughness", "--manning"}},
      {"critical-slope", {"--sewer-type", "--min-shear"}, {"--flow", "--slope", "--manning"}},
  };
  for (const Case& c : cases) {
    const auto run = runInProcess({c.function, "--help"});
    EXPECT_EQ(run.status, 0);
    // The space after the name makes it match as a whole: "--flow " is not found in a longer
    // option that merely begins with --flow. The same holds for the absent options below.
    for (const std::string& option : c.listed)
      EXPECT_NE(run.out.find(option + " "), std::string::npos) << c.function << " " << option;
    for (const std::string& option : c.absent)
      EXPECT_EQ(run.out.find(option + " "), std::string::npos) << c.function << " " << option;
  }
}

TEST(CommandLine, NamesOfFunctionsFormulasAndModesTakeAnyCase) {
  const auto lower = runInProcess({"diameter", "--formula", "ms", "--flow", "50", "--json"});
  const auto mixed = runInProcess({"Diameter", "--formula", "MS", "--flow", "50", "--json"});
  // Checked first because two runs that fail alike would also have equal outputs.
  EXPECT_EQ(mixed.status, 0) << mixed.err;
  // Equal JSON shows more than acceptance: the spelling the user typed must not reach the output.
  EXPECT_EQ(mixed.out, lower.out);
}

TEST(CommandLine, VersionNamesTheBuildAndTheLibraries) {
  const auto run = runInProcess({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("ovra-calc ", 0), 0u) << run.out;
  // Only the names are compared, each with the space that precedes its version, so a library
  // update does not break the test.
  for (const char* part : {" build)", "CLI11 ", "nlohmann-json ", "libcsv "})
    EXPECT_NE(run.out.find(part), std::string::npos) << run.out;
}

// These go through a real process, so they cover the status the program hands to the shell, which
// the in-process runs cannot show. flow-rate without options has to succeed, which means its
// inputs have defaults.
TEST(Binary, ExitStatusesOfSuccessCalculationErrorAndUsageError) {
  EXPECT_EQ(runBinary("flow-rate").status, 0);
  EXPECT_EQ(runBinary("filling --flow 5000").status, 1);
  EXPECT_EQ(runBinary("roughness --formula ms").status, 2);
  EXPECT_EQ(runBinary("--help").status, 0);
}

// LANGUAGE differs from --lang in both runs, so the expected words show that the option won. The
// option stands once after the function and once before it, and the second run looks at an error
// message instead of results.
TEST(Binary, LangOverridesTheUsersLanguage) {
  const auto german = runBinary("flow-rate --lang de", "LANGUAGE=fr");
  EXPECT_EQ(german.status, 0);
  EXPECT_NE(german.out.find("Innendurchmesser (mm):"), std::string::npos) << german.out;
  const auto french = runBinary("--lang fr filling --flow 5000", "LANGUAGE=en");
  EXPECT_EQ(french.status, 1);
  EXPECT_NE(french.err.find("impossible"), std::string::npos) << french.err;
}

// The display language reaches every message: the engine's arithmetic errors (a viscosity of
// 0 divides the Reynolds number by zero) and the command line's own refusals, --lang in
// either spelling taking effect before the arguments are checked.
TEST(Binary, MessagesSpeakTheDisplayLanguage) {
  // The panel's message names the box and the value that led to the arithmetic fault.
  constexpr const char* kViscosityZeroInGerman =
      "ovra-calc: Kinematische Viskosität (m²/s): Der Wert 0 führt in der Berechnung zu „Division "
      "durch Null“. Zulässig: größer als 0 m²/s; Vorgabe 1.3E-06\n";
  // `err` is the whole of standard error with its final line break, compared for equality, unlike
  // the fragments in kUsageCases.
  struct Case {
    const char* args;
    const char* env;
    int status;
    const char* err;
  };
  // In the Polish case --lang comes after the value that is refused, and the message must be
  // Polish all the same, not German as the environment says. The first and last cases take their
  // language from the environment alone.
  const Case cases[] = {
      {"flow-rate --detailed --viscosity 0", "LANGUAGE=de", 1, kViscosityZeroInGerman},
      {"--lang de flow-rate --detailed --viscosity 0", "LANGUAGE=en", 1, kViscosityZeroInGerman},
      {"--lang=fr nonsense", "LANGUAGE=en", 2,
       "ovra-calc: commande inconnue 'nonsense'\u00A0; vouliez-vous dire open\u00A0? "
       "(commandes\u00A0: flow-rate, diameter, filling, slope, roughness, critical-slope, batch, "
       "sulphide, open)\n"},
      {"flow-rate --slope 1,5 --lang pl", "LANGUAGE=de", 2,
       "ovra-calc: slope: '1,5' nie jest liczbą (kropka dziesiętna, bez separatorów tysięcy)\n"},
      {"sulphide --conduit pressure --slope 5", "LANGUAGE=nl", 2,
       "ovra-calc: --slope geldt niet voor een persleiding\n"},
  };
  for (const Case& c : cases) {
    // runInProcess has no parameter for the environment, whereas runBinary sets LANGUAGE for this
    // one run.
    const auto run = runBinary(c.args, c.env);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_EQ(run.err, c.err) << c.args;
  }
}

// A given value is refused exactly when the panel could not read it with the command line's
// numbers: a dot, no grouping.
TEST(CommandLine, NumbersAreRefusedExactlyWhenThePanelCannotReadThem) {
  const InputField& slope = *findInputField("slope");
  // 400 nines exceed the largest double, about 1.8e308. Used three ways below, they overflow as a
  // whole number and in front of a fraction, but after "0." they only make a long text for a value
  // close to 1.
  const std::string longDigits(400, '9');
  for (const std::string& text : std::vector<std::string>{
           "0", "412.5", "007", "5.", ".5", ".", "", "1.2.3", "-1", "+2", " 5 ", "1e3", "1e999",
           "1,5", "5-", "١٢", longDigits, "0." + longDigits, longDigits + ".5"}) {
    // The panel's own conversion supplies the expected answer, so no list of valid spellings has
    // to be kept here.
    bool panelReads = true;
    try {
      textToDouble(text, cliNumbers());
    } catch (const CalcError&) {
      panelReads = false;
    }
    bool accepted = true;
    try {
      // Only UsageError counts as a refusal; another exception would leave the loop and fail the
      // test.
      checkNumber(slope, text, "slope");
    } catch (const UsageError&) {
      accepted = false;
    }
    // The test does not say which texts are valid. "5." may be accepted or refused, as long as
    // both sides decide alike; a change to one of them alone fails here.
    EXPECT_EQ(accepted, panelReads) << '\'' << text << '\'';
  }
}

}  // namespace
}  // namespace ovra::cli
