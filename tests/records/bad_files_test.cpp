// Files that are not calculations this program can open: each is refused with its own
// reason, and the panel it was to be opened in stays as it was.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "records/calculation_file.h"
#include "records_test_support.h"

namespace ovra::records {
namespace {

std::string calculationFile(const std::string& selection, const std::string& given,
                            const std::string& rest = "") {
  return R"({"format": "ovra-calculation", "version": 1, "selection": )" + selection +
         R"(, "given": )" + given + rest + "}";
}

const std::string kFlowRate =
    R"({"function": "flow-rate", "formula": "prandtl-colebrook", "mode": "simple"})";
const std::string kFlowRateGiven =
    R"({"diameter": 300, "roughness": 0.5, "slope": 5, "filling": 50})";

std::string nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') +
         std::string(static_cast<std::size_t>(depth), ']');
}

struct BadFile {
  const char* name;
  std::string bytes;
  Refusal refusal;
};

const BadFile kBadFiles[] = {
    {"empty", "", {RecordText::Empty, {}}},
    {"only_white_space", " \n\t\r\n", {RecordText::Empty, {}}},
    {"plain_text", "Diameter 300 mm", {RecordText::NotJson, {"1"}}},
    {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), {RecordText::NotJson, {"1"}}},
    {"invalid_utf8_in_a_text",
     calculationFile(kFlowRate, kFlowRateGiven,
                     R"(, "x": "a)"
                     "\xff"
                     R"(")"),
     {RecordText::NotJson, {"216"}}},
    {"truncated",
     calculationFile(kFlowRate, kFlowRateGiven).substr(0, 90),
     {RecordText::Truncated, {}}},
    {"truncated_inside_a_text", R"({"format": "ovra-calcul)", {RecordText::Truncated, {}}},
    {"larger_than_a_calculation_file",
     calculationFile(kFlowRate, kFlowRateGiven) + std::string(kMaxFileBytes, ' '),
     {RecordText::TooLarge, {"64"}}},
    {"megabyte_text",
     R"({"format": ")" + std::string(1 << 20, 'x') + R"("})",
     {RecordText::TooLarge, {"64"}}},
    {"long_text",
     calculationFile(kFlowRate, kFlowRateGiven,
                     R"(, "messages": [")" + std::string(5000, 'x') + R"("])"),
     {RecordText::StringTooLong, {"4096"}}},
    {"long_name",
     R"({")" + std::string(kMaxStringBytes + 1, 'k') + R"(": 1})",
     {RecordText::StringTooLong, {"4096"}}},
    {"deeply_nested", R"({"format": )" + nested(10000) + "}", {RecordText::TooDeep, {"8"}}},
    {"an_array", "[1, 2, 3]", {RecordText::NotCalculationFile, {}}},
    {"other_format",
     R"({"format": "spreadsheet", "version": 1})",
     {RecordText::NotCalculationFile, {}}},
    {"newer_version",
     R"({"format": "ovra-calculation", "version": 2})",
     {RecordText::NewerVersion, {"2", "1"}}},
    {"far_newer_version",
     R"({"format": "ovra-calculation", "version": 18446744073709551615})",
     {RecordText::NewerVersion, {"18446744073709551615", "1"}}},
    {"version_as_text",
     R"({"format": "ovra-calculation", "version": "1"})",
     {RecordText::Damaged, {"version"}}},
    {"version_zero",
     R"({"format": "ovra-calculation", "version": 0})",
     {RecordText::Damaged, {"version"}}},
    {"no_selection",
     R"({"format": "ovra-calculation", "version": 1, "given": {}})",
     {RecordText::Damaged, {"selection"}}},
    {"function_as_number",
     calculationFile(R"({"function": 1, "formula": "prandtl-colebrook", "mode": "simple"})",
                     kFlowRateGiven),
     {RecordText::Damaged, {"selection.function"}}},
    {"unknown_mode",
     calculationFile(R"({"function": "flow-rate", "formula": "prandtl-colebrook", "mode": "fast"})",
                     kFlowRateGiven),
     {RecordText::UnknownChoiceNearest, {"selection.mode", "fast", "simple"}}},
    {"no_given_values", calculationFile(kFlowRate, "[]"), {RecordText::Damaged, {"given"}}},
    {"value_as_text",
     calculationFile(kFlowRate, R"({"diameter": "300"})"),
     {RecordText::ValueNotNumber, {"diameter"}}},
    {"value_null",
     calculationFile(kFlowRate, R"({"slope": null})"),
     {RecordText::ValueNotNumber, {"slope"}}},
    {"value_beyond_double",
     calculationFile(kFlowRate, R"({"diameter": 1e400})"),
     {RecordText::ValueOutOfRange, {"diameter"}}},
    {"sewer_type_not_whole",
     calculationFile(kFlowRate, R"({"sewer-type": 0.5})"),
     {RecordText::NotWholeNumber, {"sewer-type", "0", "1"}}},
    {"sewer_type_not_a_kind_of_sewage",
     calculationFile(kFlowRate, R"({"sewer-type": 2})"),
     {RecordText::NotWholeNumber, {"sewer-type", "0", "1"}}},
    {"nul_byte_before_more_text",
     calculationFile(kFlowRate, kFlowRateGiven) + std::string("\0{\"given\": {}}", 14),
     {RecordText::NulByte,
      {std::to_string(calculationFile(kFlowRate, kFlowRateGiven).size() + 1)}}},
    {"given_value_twice",
     calculationFile(kFlowRate, R"({"diameter": 300, "slope": 5, "diameter": 600})"),
     {RecordText::RepeatedKey, {"diameter"}}},
    {"selection_twice",
     calculationFile(kFlowRate, kFlowRateGiven, R"(, "selection": {})"),
     {RecordText::RepeatedKey, {"selection"}}},
    {"unknown_value",
     calculationFile(kFlowRate, R"({"colour": 3})"),
     {RecordText::UnknownKey, {"given.colour", "given.slope"}}},
    // A misspelt name is refused with the one the file most likely means.
    {"misspelt_top_level_entry",
     calculationFile(kFlowRate, kFlowRateGiven, R"(, "reprot": {"project": "A"})"),
     {RecordText::UnknownKey, {"reprot", "report"}}},
    {"misspelt_given_object",
     R"({"format": "ovra-calculation", "version": 1, "selection": )" + kFlowRate +
         R"(, "givne": )" + kFlowRateGiven + "}",
     {RecordText::UnknownKey, {"givne", "given"}}},
    {"misspelt_selection_entry",
     calculationFile(
         R"({"function": "flow-rate", "fromula": "prandtl-colebrook", "mode": "simple"})",
         kFlowRateGiven),
     {RecordText::UnknownKey, {"selection.fromula", "selection.formula"}}},
    {"misspelt_function",
     calculationFile(
         R"({"function": "flow-rat", "formula": "prandtl-colebrook", "mode": "simple"})",
         kFlowRateGiven),
     {RecordText::UnknownChoiceNearest, {"selection.function", "flow-rat", "flow-rate"}}},
    {"short_formula",
     calculationFile(R"({"function": "flow-rate", "formula": "manning", "mode": "simple"})",
                     kFlowRateGiven),
     {RecordText::UnknownChoiceNearest, {"selection.formula", "manning", "manning-strickler"}}},
    {"misspelt_mode",
     calculationFile(
         R"({"function": "flow-rate", "formula": "prandtl-colebrook", "mode": "Detialed"})",
         kFlowRateGiven),
     {RecordText::UnknownChoiceNearest, {"selection.mode", "Detialed", "detailed"}}},
    {"misspelt_given_value",
     calculationFile(kFlowRate, R"({"diametre": 300})"),
     {RecordText::UnknownKey, {"given.diametre", "given.diameter"}}},
    {"given_value_with_underscore",
     calculationFile(kFlowRate, R"({"sewer_type": 0})"),
     {RecordText::UnknownKey, {"given.sewer_type", "given.sewer-type"}}},
    {"result_as_given_value",
     calculationFile(kFlowRate, R"({"velocity": 1})"),
     {RecordText::UnknownKey, {"given.velocity", "given.viscosity"}}},
    {"misspelt_report_entry",
     calculationFile(kFlowRate, kFlowRateGiven, R"(, "report": {"enginer": "B"})"),
     {RecordText::UnknownKey, {"report.enginer", "report.engineer"}}},
    {"messages_not_a_list",
     calculationFile(kFlowRate, kFlowRateGiven, R"(, "messages": "ok")"),
     {RecordText::Damaged, {"messages"}}},
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class BadFileRefused : public testing::TestWithParam<BadFile> {};

TEST_P(BadFileRefused, withItsOwnReason) {
  Calculation c;
  c.function = Function::Roughness;
  const Calculation before = c;
  const auto refusal = readCalculationFile(GetParam().bytes, c);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(*refusal, GetParam().refusal) << refusal->message();
  EXPECT_EQ(c, before);
}

INSTANTIATE_TEST_SUITE_P(Files, BadFileRefused, testing::ValuesIn(kBadFiles),
                         [](const testing::TestParamInfo<BadFile>& info) {
                           return std::string(info.param.name);
                         });

TEST(BadFiles, eachReasonReadsDifferently) {
  std::set<std::string> messages;
  std::set<RecordText> reasons;
  for (const BadFile& file : kBadFiles) {
    reasons.insert(file.refusal.reason);
    messages.insert(file.refusal.message());
  }
  std::set<std::string> reasonTexts;
  for (RecordText reason : reasons) reasonTexts.insert(std::string(text(reason)));
  EXPECT_EQ(reasonTexts.size(), reasons.size());
  EXPECT_EQ(Refusal({RecordText::NewerVersion, {"2", "1"}}).message(),
            "The file is in format version 2; this program reads up to version 1. Please use a "
            "newer version of the program.");
}

// Files that read well but ask for something the window cannot show.
struct UnopenableFile {
  const char* name;
  std::string bytes;
  Refusal refusal;
};

const UnopenableFile kUnopenable[] = {
    {"selection_not_offered",
     calculationFile(
         R"({"function": "roughness", "formula": "manning-strickler", "mode": "detailed"})",
         kFlowRateGiven),
     {RecordText::SelectionNotOffered, {"Operating roughness", "Manning-Strickler", "Detailed"}}},
    {"slope_in_simple_mode",
     calculationFile(R"({"function": "slope", "formula": "prandtl-colebrook", "mode": "simple"})",
                     kFlowRateGiven),
     {RecordText::SelectionNotOffered, {"Slope", "Prandtl-Colebrook", "Simple"}}},
    {"value_without_a_box",
     calculationFile(kFlowRate,
                     R"({"diameter": 300, "roughness": 0.5, "slope": 5, "filling": 50,
                         "viscosity": 1.3e-6})"),
     {RecordText::FieldNotShown, {"viscosity"}}},
    {"box_without_a_value",
     calculationFile(kFlowRate, R"({"diameter": 300, "roughness": 0.5})"),
     {RecordText::MissingValue, {"slope"}}},
};

void PrintTo(const UnopenableFile& c, std::ostream* os) { *os << c.name; }

class UnopenableFileRefused : public testing::TestWithParam<UnopenableFile> {};

TEST_P(UnopenableFileRefused, andThePanelStaysAsItWas) {
  OvraCalculatorCtl panel = startedPanel(NumberLocale::enUS());
  panel.optFunct_Click(Function::Diameter);
  panel.typeInput(0, "42");
  const auto before = shown(panel);
  Calculation c;
  ASSERT_FALSE(readCalculationFile(GetParam().bytes, c));
  const auto refusal = checkApplicable(panel, c);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(*refusal, GetParam().refusal) << refusal->message();
  EXPECT_EQ(shown(panel), before);
}

INSTANTIATE_TEST_SUITE_P(Files, UnopenableFileRefused, testing::ValuesIn(kUnopenable),
                         [](const testing::TestParamInfo<UnopenableFile>& info) {
                           return std::string(info.param.name);
                         });

TEST(BadFiles, aFileThatCannotBeReadSaysWhy) {
  Calculation c;
  auto refusal = loadCalculationFile("/nonexistent/pipe.ovra", c);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->message(), "The file cannot be read (No such file or directory).");
  refusal = loadCalculationFile(std::filesystem::temp_directory_path().string(), c);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->reason, RecordText::Unreadable);
}

TEST(BadFiles, aNamedPipeIsRefusedWithoutWaitingForAWriter) {
  const auto path = std::filesystem::temp_directory_path() / "records_test_pipe.ovra";
  std::filesystem::remove(path);
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  Calculation c;
  const auto refusal = loadCalculationFile(path.string(), c);
  std::filesystem::remove(path);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->message(), "The file cannot be read (it is not an ordinary file).");
}

TEST(BadFiles, aFileLargerThanTheLimitIsNotReadWhole) {
  const auto path = std::filesystem::temp_directory_path() / "records_test_large.ovra";
  std::ofstream(path) << std::string(4 * kMaxFileBytes, '{');
  Calculation c;
  const auto refusal = loadCalculationFile(path.string(), c);
  std::filesystem::remove(path);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->reason, RecordText::TooLarge);
}

}  // namespace
}  // namespace ovra::records
