// The copied table and the report hold the panel's selection, values, units and messages as
// the panel shows them.

#include <gtest/gtest.h>

#include <utility>

#include "records/calculation.h"
#include "records/record_fields.h"
#include "records/report.h"
#include "records_test_support.h"

namespace ovra::records {
namespace {

// The flow rate of a 300 mm pipe at 1 mm/m, half full, with kb 0.5 mm (German numbers): too
// slow for the Flemish directive, which the messages say.
OvraCalculatorCtl flowRatePanel() {
  OvraCalculatorCtl panel = startedPanel(NumberLocale::deDE());
  panel.typeInput(0, "300");
  panel.typeInput(1, "0,5");
  panel.typeInput(2, "1");
  panel.typeInput(3, "50");
  panel.txtInput_KeyPress(3, OvraCalculatorCtl::kEnterKey);
  return panel;
}

TEST(CopiedTable, pastesAsRowsOfCaptionValueAndUnit) {
  const OvraCalculatorCtl panel = flowRatePanel();
  EXPECT_EQ(tableText(reportOf(panel)),
            "Function\tFlow rate\n"
            "Formula\tPrandtl-Colebrook\n"
            "Mode\tSimple\n"
            "\n"
            "Inputs\n"
            "Inside diameter (mm)\t300\tmm\n"
            "Operating roughness (mm)\t0,5\tmm\n"
            "Slope J (mm/m)\t1\tmm/m\n"
            "Filling ratio h/D (%)\t50\t%\n"
            "Results\n"
            "Flow rate (l/s)\t17,5\tl/s\n"
            "Flow velocity (m/s)\t0,50\tm/s\n"
            "\n"
            "Messages\n"
            "[WRN203] WARNING: the directive for an integrated sewer management in Flanders "
            "assumes a minimum velocity of 0.6 m/s\n");
}

TEST(CopiedTable, asHtmlHoldsTheSameRowsWithItsTextsEscaped) {
  ReportContent report = reportOf(flowRatePanel());
  report.messages = {"kb < 1 mm & D > 250 mm"};
  const std::string html = tableHtml(report);
  EXPECT_NE(html.find("<tr><td>Function</td><td align=\"right\">Flow rate</td><td></td></tr>"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("<tr><td>Flow rate (l/s)</td><td align=\"right\">17,5</td><td>l/s</td></tr>"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("<td colspan=\"3\">kb &lt; 1 mm &amp; D &gt; 250 mm</td>"), std::string::npos)
      << html;
}

TEST(Report, holdsTitleDateFileSelectionValuesAndMessages) {
  ReportContent report = reportOf(flowRatePanel());
  report.dateLine = "Date: 24/12/2026";
  report.fileLine = "File: pipe <1>.ovra";
  const std::string html = reportHtml(report);
  for (const char* part :
       {"<h2>Hydraulic calculator Marlith</h2>", "Date: 24/12/2026", "File: pipe &lt;1&gt;.ovra",
        "<h3>Inputs</h3>", "<h3>Results</h3>", ">17,5<", ">0,50<", "<h3>Messages</h3>"})
    EXPECT_NE(html.find(part), std::string::npos) << part << "\n" << html;
}

TEST(CopiedTable, aFailedRunCopiesItsErrorAndTheEmptyResults) {
  OvraCalculatorCtl panel = startedPanel(NumberLocale::enUS());
  panel.typeInput(0, "20");
  panel.txtInput_KeyPress(0, OvraCalculatorCtl::kEnterKey);
  const std::string text = tableText(reportOf(panel));
  EXPECT_NE(text.find("Flow rate (l/s)\t\tl/s\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Messages\n" + panel.tMessages().text()), std::string::npos) << text;
}

// The report and the copied table show a row label without its colon; French sets a no-break
// space before the colon, which must go with it.
TEST(Captions, loseTheirColonAndTheSpaceBeforeIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"Slope J (mm/m):", "Slope J (mm/m)"},
      {"Manning-Strickler coeff. :", "Manning-Strickler coeff."},
      {"D\u00E9bit Q (l/s)\u00A0:", "D\u00E9bit Q (l/s)"},
      {"Type de r\u00E9seau (0\u00A0: unitaire/1\u00A0: EU)\u00A0:",
       "Type de r\u00E9seau (0\u00A0: unitaire/1\u00A0: EU)"},
      {"Function", "Function"},
      {"", ""},
  };
  for (const auto& [caption, bare] : cases) EXPECT_EQ(bareCaption(caption), bare) << caption;
}

}  // namespace
}  // namespace ovra::records
