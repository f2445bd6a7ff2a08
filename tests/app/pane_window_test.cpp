// The pane beside the panel: it follows runs, failed runs and edits, toggles from the View
// menu with the window resizing to match, remembers that choice, and draws crisp lines.

#include <QAction>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QSettings>
#include <QTest>
#include <optional>

#include "app/curves_chart.h"
#include "app/curves_view.h"
#include "app/section_painter.h"
#include "app/section_view.h"
#include "app/side_pane.h"
#include "app/twips.h"
#include "app_tests.h"
#include "window_fixture.h"

namespace ovra::uitest {
namespace {

// Each test works a calculator window through its boxes and View menu, then reads the outcome from
// the picture in the section view and the series in the curves chart. init() builds a new window
// on cleared settings before each test and cleanup() destroys it, so no test sees another's
// choices. The two painting tests draw that same picture into an image and count the pixels of one
// exact colour.
constexpr int kDiameterRow = 0;
constexpr int kFillingRow = 3;

class PaneWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // Cleared before the window is built, because a test that ends with the pane hidden leaves
    // that choice stored and the next window would start without its pane.
    QSettings().clear();
    calc.emplace();
    QVERIFY(QTest::qWaitForWindowActive(&calc->window()));
  }
  void cleanup() { calc.reset(); }

  void thePaneStandsRightOfThePanelAndIsShownByDefault() {
    auto* pane = calc->find<SidePane>("sidePane");
    auto* panel = calc->find<QWidget>("OvraCalculatorCtl1");
    QVERIFY(pane->isVisible());
    QCOMPARE(pane->mapTo(&calc->window(), QPoint(0, 0)).x(), panel->width());
    QCOMPARE(pane->height(), panel->height());
    QCOMPARE(calc->window().width(), panel->width() + pane->width());
    QVERIFY(toggle()->isChecked());
  }

  void theViewsFollowARun() {
    calc->type(kFillingRow, "50");
    calc->pressEnter(kFillingRow);
    const curves::PipePicture& picture = section().picture();
    QCOMPARE(picture.water, curves::WaterState::Shown);
    // The picture holds the filling as a fraction, the chart as a percentage: 50 typed gives 0.5
    // here and an x of 50.0 below.
    QCOMPARE(picture.section->filling, 0.5);
    QCOMPARE(QString::fromStdString(picture.labels.back().value),
             calc->output(0)->text() + QChar(0x00A0) + "l/s");
    const CurvesChart& chart = curvesView().chartParts();
    QCOMPARE(chart.operatingPoint->count(), 2);
    QCOMPARE(chart.operatingPoint->at(0).x(), 50.0);
    QVERIFY(chart.flow->count() > 200);
  }

  void aFailedRunEmptiesThePipeAndDropsTheOperatingPoint() {
    calc->type(kDiameterRow, "30");
    calc->pressEnter(kDiameterRow);
    const curves::PipePicture& picture = section().picture();
    QCOMPARE(picture.water, curves::WaterState::RunFailed);
    // The section is left empty after a failed run, so code that reads it has to check first.
    QVERIFY(!picture.section);
    QVERIFY(!picture.note.empty());
    QCOMPARE(curvesView().chartParts().operatingPoint->count(), 0);
  }

  void anEditEmptiesThePipeUntilTheNextRun() {
    calc->type(kDiameterRow, "4");
    QCOMPARE(section().picture().water, curves::WaterState::InputsEdited);
    QCOMPARE(curvesView().chartParts().operatingPoint->count(), 0);
    // Appended to the "4" already in the box, which makes 400 mm; the picture holds metres, hence
    // 0.4 below.
    QTest::keyClicks(calc->input(kDiameterRow), "00");
    calc->pressEnter(kDiameterRow);
    QCOMPARE(section().picture().water, curves::WaterState::Shown);
    QCOMPARE(section().picture().section->diameter, 0.4);
  }

  void theViewMenuHidesThePaneAndTheWindowShrinks() {
    const int withPane = calc->window().width();
    const int panelWidth = calc->find<QWidget>("OvraCalculatorCtl1")->width();
    toggle()->trigger();
    QVERIFY(!calc->find<SidePane>("sidePane")->isVisible());
    // The window may take its new size only once events are processed, so the width is polled
    // rather than read once.
    QTRY_COMPARE(calc->window().width(), panelWidth);
    toggle()->trigger();
    QTRY_COMPARE(calc->window().width(), withPane);
  }

  void theChoiceIsRememberedForTheNextWindow() {
    toggle()->trigger();
    QCOMPARE(QSettings().value(kPaneShownKey).toBool(), false);
    // The first window is gone before the second is built, so the choice can reach it only through
    // QSettings.
    calc.reset();
    calc.emplace();
    QVERIFY(QTest::qWaitForWindowActive(&calc->window()));
    QVERIFY(!toggle()->isChecked());
    QVERIFY(!calc->find<SidePane>("sidePane")->isVisible());
    QCOMPARE(calc->window().width(), calc->find<QWidget>("OvraCalculatorCtl1")->width());
  }

  // A thin straight line lies on whole device pixels, so it keeps its full colour.
  void theFreeSurfaceIsCrispAt96And144Dpi_data() {
    QTest::addColumn<double>("ratio");
    QTest::newRow("96 dpi") << 1.0;
    QTest::newRow("144 dpi") << 1.5;
  }
  void theFreeSurfaceIsCrispAt96And144Dpi() {
    QFETCH(double, ratio);
    calc->type(kFillingRow, "50");
    calc->pressEnter(kFillingRow);
    const QSize logical(400, 180);
    QImage image(logical * ratio, QImage::Format_ARGB32);
    // Set before the painter starts, so that it draws in logical units: at 1.5 the 400 x 180 area
    // covers 600 x 270 pixels.
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paintSection(painter, QRectF(QPointF(0, 0), logical), section().picture(),
                 calc->window().font(), calc->window().palette());
    painter.end();
    // At half filling the surface runs through the pipe's centre, mid-height of the image;
    // look a little left of the middle, away from the water-level mark.
    int surfaceRows = 0;
    // At a ratio of 1.5 this is column 90, and the scan covers rows 129 to 141 around row 135.
    const int x = int(image.width() * 0.15);
    const int middle = image.height() / 2;
    for (int y = middle - int(4 * ratio); y <= middle + int(4 * ratio); ++y)
      if (image.pixelColor(x, y) == QColor(20, 84, 150)) ++surfaceRows;
    // One row at 96 dpi, and lround(1.5) = 2 rows at 144 dpi. A line lying between device pixels
    // would be blended with its background, and the blended rows would not match the exact colour.
    QCOMPARE(surfaceRows, int(std::lround(ratio)));
  }

  // The report draws the curves into its own painter.
  void theCurvesPaintIntoAnyPainter() {
    QImage image(QSize(400, 260), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintCurves(painter, QRectF(0, 0, 400, 260), section().picture(), calc->window().font());
    painter.end();
    int curvePixels = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == QColor(20, 84, 150)) ++curvePixels;
    QVERIFY2(curvePixels > 100, qPrintable(QString::number(curvePixels)));
  }

 private:
  // Looked up at each call, not kept, because a test may replace the window halfway through.
  QAction* toggle() const { return calc->find<QAction>("actionSectionAndCurves"); }
  SectionView& section() const { return *calc->find<SectionView>("sectionView"); }
  CurvesView& curvesView() const { return *calc->find<CurvesView>("curvesView"); }

  std::optional<CalculatorWindow> calc;
};

}  // namespace

int runPaneWindowTests(int argc, char** argv) {
  PaneWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace ovra::uitest

#include "pane_window_test.moc"
