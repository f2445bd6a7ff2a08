// The box at fault after each kind of engine error: tinted in a colour that reads as an error
// in a light and in a dark palette, its tooltip saying what was used and what is accepted,
// while the messages box keeps the engine's text; the pane's note follows the panel; a
// shallow flow keeps its water, its mark and its depth legible.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <optional>

#include "app/section_painter.h"
#include "app/section_view.h"
#include "app_tests.h"
#include "engine/engine_limits.h"
#include "texts/pane_texts.h"
#include "texts/texts.h"
#include "window_fixture.h"

namespace ovra::uitest {
namespace {

// WCAG relative luminance and contrast ratio.
double luminance(const QColor& c) {
  auto channel = [](double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const QColor kWater(86, 156, 214);  // the section's water body

QPalette darkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(45, 45, 45));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  return dark;
}

class WindowMarksTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    calc.emplace();
    QVERIFY(QTest::qWaitForWindowActive(&calc->window()));
  }
  void cleanup() {
    calc.reset();
    QApplication::setPalette(QPalette());
  }

  void eachKindOfEngineErrorMarksItsBox_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("row");  // typed into and marked
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("engineText");
    QTest::addColumn<QString>("tooltip");
    const QStringList start;
    const QStringList diameterFn = {"optFunct_1"};
    const QStringList critical = {"optMode_1", "optFunct_5"};
    QTest::newRow("roughness below its range")
        << start << 1 << "0.005" << int(kErrRoughness)
        << "Operating roughness (mm): 0.005 lies outside the range the calculation accepts. "
           "Accepted: 0.01 to 300 mm";
    QTest::newRow("a flow rate of 0 for the diameter")
        << diameterFn << 0 << "0" << int(kErrDiameter)
        << "Flow rate (l/s): for 0 the calculation finds no inside diameter within 50 to 8000 mm. "
           "At this slope and filling, pipes of 50 to 8000 mm carry 0.671 to 424,008.6 l/s.";
    QTest::newRow("more than the pipe carries at any filling")
        << QStringList{"optFunct_2"} << 1 << "5000" << int(kErrFillingTooHigh)
        << "Flow rate (l/s): for 5000 there is no solution. This pipe carries the most at 94.09 % "
           "filling: 85.3 l/s.";
    QTest::newRow("sewer type 2 in the critical slope")
        << critical << 4 << "2" << int(kErrSlope)
        << "Sewer type (0: mixed/1: foul): 2 is not a sewer type. Accepted: 0 (combined sewer) or "
           "1 "
           "(foul sewer)";
  }
  void eachKindOfEngineErrorMarksItsBox() {
    QFETCH(QStringList, clicks);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(int, engineText);
    QFETCH(QString, tooltip);
    for (const QString& name : clicks) calc->click(name);
    calc->type(row, typed);
    calc->pressEnter(row);
    QCOMPARE(calc->messages()->toPlainText(), QString::fromStdString(getText(engineText)));
    for (int other = 0; other < OvraCalculatorCtl::kInputRows; ++other)
      QCOMPARE(calc->input(other)->property("marked").toBool(), other == row);
    QCOMPARE(calc->input(row)->toolTip(), tooltip);
  }

  // A pink on white, a wine red on black: red in hue, and the palette's text legible on it.
  void theTintReadsAsAnErrorInLightAndDarkPalettes_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }
  void theTintReadsAsAnErrorInLightAndDarkPalettes() {
    QFETCH(bool, dark);
    if (dark) QApplication::setPalette(darkPalette());
    QLineEdit* slope = calc->input(2);
    const QColor plain = slope->palette().color(QPalette::Base);
    calc->type(2, "500");
    calc->pressEnter(2);
    QVERIFY(slope->property("marked").toBool());
    const QColor tint = slope->palette().color(QPalette::Base);
    const int hue = tint.hslHue();
    QVERIFY2(hue >= 0 && (hue <= 15 || hue >= 345), qPrintable(tint.name()));
    QVERIFY2(tint.hslSaturationF() > 0.3, qPrintable(tint.name()));
    QVERIFY2(contrast(tint, plain) > 1.15, qPrintable(tint.name() + " against " + plain.name()));
    QVERIFY2(contrast(tint, slope->palette().color(QPalette::Text)) >= 4.5,
             qPrintable(tint.name()));
  }

  // The note stops blaming the last run once an edit has emptied the messages box.
  void anEditAfterAFailedRunChangesThePanesNote() {
    calc->click("optFunct_2");
    calc->type(1, "5000");
    calc->pressEnter(1);
    const std::string& note = section().picture().note;
    QVERIFY(note.starts_with(text(PaneText::NoteRunFailed)));
    QVERIFY(note.ends_with("This pipe carries the most at 94.09 % filling: 85.3 l/s."));
    calc->type(0, "500");
    QCOMPARE(calc->messages()->toPlainText(), QString());
    QCOMPARE(section().picture().note, std::string(text(PaneText::NoteInputsEdited)));
  }

  // At 1 % filling the water still shows between the wall and the level mark, and the depth's
  // dimension is drawn from outside, longer than the depth itself.
  void aShallowFlowStaysLegible() {
    calc->type(3, "1");
    calc->pressEnter(3);
    QVERIFY(section().picture().section);
    const QSize size(420, 180);
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    QPalette palette = calc->window().palette();
    paintSection(painter, QRectF(QPointF(0, 0), size), section().picture(), calc->window().font(),
                 palette);
    painter.end();
    int water = 0;
    int dimensionRows = 0;
    const QColor ink = palette.color(QPalette::WindowText);
    for (int y = 0; y < image.height(); ++y) {
      bool inkInRow = false;
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (std::abs(c.hslHue() - kWater.hslHue()) <= 8 && c.lightness() >= 120 &&
            c.lightness() <= 235)
          ++water;  // the water's blue, maybe blended with the white above it
        if (x > image.width() * 0.4 && x < image.width() * 0.5 && c == ink) inkInRow = true;
      }
      if (inkInRow) ++dimensionRows;
    }
    QVERIFY2(water > 0, "the water is hidden");
    QVERIFY2(dimensionRows >= 20, qPrintable(QString::number(dimensionRows)));
  }

 private:
  SectionView& section() const { return *calc->find<SectionView>("sectionView"); }

  std::optional<CalculatorWindow> calc;
};

}  // namespace

int runWindowMarksTests(int argc, char** argv) {
  WindowMarksTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace ovra::uitest

#include "window_marks_test.moc"
