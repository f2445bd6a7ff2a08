// Saves the window after a worked example as a PNG, for the documentation: a 400 mm pipe at
// 3.5 mm/m and 60 % filling, flow rate in detailed mode, so the pane shows its water and the
// operating point. The display language and number format follow the environment as in the
// program itself. Other given values show other states of the pane (a low filling, a run
// that fails); OVRA_SCREENSHOT=rating saves Tools ▸ Rating table instead, with the range it
// proposes calculated.
//   ovra-pane-screenshot FILE [DIAMETER SLOPE FILLING]

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "app/OvraCalculatorFrm.h"
#include "app/panel_view.h"
#include "app/qt_translations.h"
#include "app/rating_table_dialog.h"
#include "app/system_number_locale.h"
#include "texts/launch_texts.h"

namespace {

constexpr int kDiameterRow = 0;
constexpr int kSlopeRow = 2;
constexpr int kFillingRow = 3;

struct Example {
  double diameter = 400;  // mm
  double slope = 3.5;     // mm/m
  double filling = 60;    // %
};

void runExample(ovra::OvraCalculatorCtl& panel, const Example& example) {
  const ovra::NumberLocale& locale = panel.locale();
  panel.optMode_Click(ovra::Mode::Detailed);
  panel.typeInput(kDiameterRow, ovra::generalText(example.diameter, locale));
  panel.typeInput(kSlopeRow, ovra::generalText(example.slope, locale));
  panel.typeInput(kFillingRow, ovra::generalText(example.filling, locale));
  panel.txtInput_KeyPress(kFillingRow, ovra::OvraCalculatorCtl::kEnterKey);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2 && argc != 5) {
    std::fprintf(stderr, "usage: %s FILE [DIAMETER SLOPE FILLING]\n", argv[0]);
    return 2;
  }
  Example example;
  if (argc == 5) example = {std::atof(argv[2]), std::atof(argv[3]), std::atof(argv[4])};
  // Settings of its own, so the pane shows whatever the user chose in the program.
  QApplication::setOrganizationName("ovra-calculator");
  QApplication::setApplicationName("ovra-pane-screenshot");
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

  ovra::OvraCalculatorFrm window(ovra::systemNumberLocale());
  ovra::installQtTranslations(&app);
  window.OvraCalculatorCtl1().apply(
      [&example](ovra::OvraCalculatorCtl& panel) { runExample(panel, example); });
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  QWidget* shown = &window;
  if (qgetenv("OVRA_SCREENSHOT") == "rating") {
    window.findChild<QAction*>("actionRatingTable")->trigger();
    auto* dialog = window.findChild<ovra::RatingTableDialog*>("ratingTable");
    if (!QTest::qWaitForWindowExposed(dialog) || !dialog->calculate()) return 1;
    shown = dialog;
  }
  QApplication::processEvents();
  if (!shown->grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    const std::string message =
        ovra::formatText(ovra::text(ovra::LaunchText::ScreenshotNotWritten), {argv[1]});
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
  }
  return 0;
}
