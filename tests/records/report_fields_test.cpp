// The report's optional fields in a calculation file: written only when given, read back as
// written, and a file whose report entry the program does not know is refused, naming it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "records/calculation_file.h"
#include "records/report.h"
#include "records_test_support.h"

namespace ovra::records {
namespace {

// Pins how the report's optional fields travel through a calculation file. A default calculation
// is captured from a started panel, given report fields, written to JSON text, and read back
// through the same pair of functions a user's save and open would need. Files the writer would not
// produce are made by swapping the report entry of a written one, so the rest of the file stays
// valid. The last test leaves the file aside and follows the fields into table rows and HTML.
const SaveInfo kInfo{"ovra-calculator 0.1.0", "2026-12-24T12:00:00Z", "en"};

Calculation startCalculation() {
  const OvraCalculatorCtl panel = startedPanel(NumberLocale::enUS());
  Calculation c;
  // The capture hands back a refusal when it fails, so false means success. EXPECT is used because
  // ASSERT cannot return from a function that yields a value.
  EXPECT_FALSE(captureCalculation(panel, c));
  return c;
}

// The file of `c` with its "report" entry replaced by `report` (JSON text).
std::string withReport(const Calculation& c, const char* report) {
  // Starting from a really written file leaves the replaced entry as the sole reason for a
  // refusal; the ordered type keeps the other keys in their written order.
  auto json = nlohmann::ordered_json::parse(writeCalculationFile(c, kInfo));
  json["report"] = nlohmann::ordered_json::parse(report);
  return json.dump();
}

TEST(ReportFields, areKeptInTheFileAndReadBackAsWritten) {
  Calculation c = startCalculation();
  // The non-ASCII letters and the dash check that UTF-8 text survives writing and reading
  // unchanged.
  c.report = {"Ringstraße sewer", "MH 12 – MH 13", "J. Novák", "B"};
  const std::string text = writeCalculationFile(c, kInfo);
  EXPECT_EQ(nlohmann::json::parse(text)["report"]["reach"], "MH 12 – MH 13");
  Calculation back;
  ASSERT_FALSE(readCalculationFile(text, back));
  EXPECT_EQ(back, c);
}

TEST(ReportFields, areLeftOutWhenNoneIsGivenAndMayBeMissing) {
  Calculation c = startCalculation();
  EXPECT_FALSE(nlohmann::json::parse(writeCalculationFile(c, kInfo)).contains("report"));
  c.report.engineer = "A. Smith";
  const auto json = nlohmann::json::parse(writeCalculationFile(c, kInfo));
  EXPECT_EQ(json["report"], nlohmann::json::parse(R"({"engineer":"A. Smith"})"));
  Calculation back;
  // The entry holding the engineer is replaced by an empty object, which must read as no fields
  // given and not as an error.
  ASSERT_FALSE(readCalculationFile(withReport(c, "{}"), back));
  EXPECT_TRUE(back.report.empty());
}

TEST(ReportFields, thatTheProgramDoesNotKnowAreRefused) {
  const Calculation c = startCalculation();
  // An unknown key is named by its path, as is a known key with a number where text belongs. An
  // array has no field to name, so there the entry itself is expected.
  const struct {
    const char* report;
    const char* names;
  } kCases[] = {
      {R"({"projekt":"x"})", "report.projekt"},
      {R"({"revision":2})", "report.revision"},
      {R"(["x"])", "report"},
  };
  for (const auto& bad : kCases) {
    Calculation out;
    const auto refusal = readCalculationFile(withReport(c, bad.report), out);
    ASSERT_TRUE(refusal) << bad.report;
    EXPECT_NE(refusal->message().find(bad.names), std::string::npos) << refusal->message();
  }
}

TEST(ReportFields, becomeTheReportsRowsInTheirOrder) {
  // The two empty fields in the middle give no row, so four fields become two rows and Revision
  // moves up to index 1.
  const auto rows = detailRows({"Project A", "", "", "C"});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (ReportRow{"Project", "Project A", ""}));
  EXPECT_EQ(rows[1], (ReportRow{"Revision", "C", ""}));
  ReportContent content;
  content.details = rows;
  EXPECT_NE(reportHtml(content).find("<b>Revision</b></td><td>C</td>"), std::string::npos);
}

}  // namespace
}  // namespace ovra::records
