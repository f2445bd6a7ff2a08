// Every caption and row label of every layout, drawn as the window draws it in the display
// language of this run (LANGUAGE) at this screen's dpi: each on one line, whole, clear of the
// row below, never broken inside a unit or a number, and the captions of one option group in
// one font. The pane beside the panel likewise: its figures, notes, chart title, legend and
// labels whole, wrapped only between words.

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLegend>
#include <QTest>
#include <QTextLayout>
#include <map>
#include <optional>

#include "app/curves_view.h"
#include "app/section_layout.h"
#include "app/section_view.h"
#include "app_tests.h"
#include "texts/texts.h"
#include "window_fixture.h"

namespace ovra::uitest {
namespace {

// The caption with a ⏎ at every place where the label's font at the label's width breaks it.
QString shownBreaks(const QLabel& label) {
  // Lays the text out a second time with the label's own font and width to find the breaks. The
  // result equals the caption exactly when it fits on one line; otherwise a mark stands at each
  // break.
  QTextLayout layout(label.text(), label.font());
  layout.beginLayout();
  QStringList lines;
  // Each line needs its width before its length is known. createLine returns an invalid line once
  // the text is used up, which ends the loop.
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(label.contentsRect().width());
    lines << label.text().mid(line.textStart(), line.textLength());
  }
  layout.endLayout();
  return lines.join(QStringLiteral("⏎"));
}

class WindowLabelFitTest : public QObject {
  Q_OBJECT

 private slots:
  // One window serves all tests of this class, so options and input left by one test are still
  // there in the next. Each test therefore has to choose the options it depends on.
  void initTestCase() {
    calc.emplace();
    QVERIFY(QTest::qWaitForWindowActive(&calc->window()));
    const QByteArray dpi = qgetenv("OVRA_TEST_DPI");
    // The dpi is checked only when the variable is set. It guards against a run that passes at
    // another size than the one asked for.
    if (!dpi.isEmpty()) QCOMPARE(calc->window().logicalDpiY(), dpi.toInt());
    const QByteArray language = qgetenv("LANGUAGE");
    // Compares two letters, so a LANGUAGE of de_DE counts as de. LANGUAGE has to be set for this
    // class: an empty value does not match the code of the display language.
    QCOMPARE(QByteArray(languageInfo(displayLanguage()).iso639.data()).left(2), language.left(2));
  }
  void cleanupTestCase() { calc.reset(); }

  void everyLabelOfEveryLayoutShowsItsWholeCaptionOnOneLine() {
    for (const char* mode : {"optMode_1", "optMode_0"})
      for (const char* formula : {"optFormula_0", "optFormula_1"})
        for (int function = 0; function < OvraCalculatorCtl::kFunctionCount; ++function) {
          // With Manning-Strickler, functions 4 and 5 are disabled. A click on them changes
          // nothing, so the layout already on screen is checked again under the clicked function's
          // number.
          calc->click(mode);
          calc->click(formula);
          calc->click(QString("optFunct_%1").arg(function));
          checkShownLabels(QString("%1 %2 function %3").arg(mode, formula).arg(function));
          // A failed QVERIFY returns only from the helper it stands in, so the loop has to stop by
          // itself.
          if (QTest::currentTestFailed()) return;
        }
  }

  // The worked example, a large pipe's figures, a failed run's note with its advice, an edit,
  // and inputs for which no curves can be drawn.
  void everyTextOfThePaneIsWhole_data() {
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QStringList>("typed");  // row, text, row, text, ...
    QTest::addColumn<bool>("enter");
    // Read in pairs: row 0 gets 400 mm, row 2 gets 3.5 mm/m and row 3 gets 60 %. Row 1 keeps its
    // default.
    QTest::newRow("400 mm at 60 %")
        << "optFunct_0"
        << "optFormula_0" << QStringList{"0", "400", "2", "3.5", "3", "60"} << true;
    QTest::newRow("8000 mm, Manning-Strickler")
        << "optFunct_0"
        << "optFormula_1" << QStringList{"0", "8000", "2", "480", "3", "80"} << true;
    QTest::newRow("no filling carries the flow")
        << "optFunct_2"
        << "optFormula_0" << QStringList{"1", "5000"} << true;
    QTest::newRow("beyond the Reynolds range")
        << "optFunct_0"
        << "optFormula_0" << QStringList{"0", "8000", "2", "3.5", "3", "60"} << true;
    // No Enter follows, so the pane is checked as it stands between an edit and the next run.
    QTest::newRow("an edit") << "optFunct_0"
                             << "optFormula_0" << QStringList{"0", "40"} << false;
    QTest::newRow("no curves") << "optFunct_0"
                               << "optFormula_0" << QStringList{"0", "0"} << true;
  }
  void everyTextOfThePaneIsWhole() {
    QFETCH(QString, function);
    QFETCH(QString, formula);
    QFETCH(QStringList, typed);
    QFETCH(bool, enter);
    // The options come before the typing because they decide what the rows ask for: row 1, for
    // one, changes its caption and value with the formula.
    calc->click("optMode_1");
    calc->click(formula);
    calc->click(function);
    // Steps over row and text together; the bound i + 1 keeps an unpaired last entry from being
    // read past the end. Moving from one row to the next also computes, so runs happen on the way.
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2) calc->type(typed[i].toInt(), typed[i + 1]);
    if (enter) calc->pressEnter(typed.front().toInt());
    checkSection(*calc->find<SectionView>("sectionView"));
    checkCurves(calc->find<CurvesView>("curvesView")->chartParts());
  }

  void theCaptionsOfEachOptionGroupShareOneFont() {
    calc->click("optMode_1");  // all six function options shown
    for (const auto& [group, count] : {std::pair{"lblOptFunct", OvraCalculatorCtl::kFunctionCount},
                                       {"lblOptFormula", OvraCalculatorCtl::kFormulaCount},
                                       {"lblOptMode", OvraCalculatorCtl::kModeCount}}) {
      // The first caption sets the font for its group, and the others are compared with it from
      // index 1. Different groups may differ.
      const QFont first = calc->find<QLabel>(QString("%1_0").arg(group))->font();
      for (int i = 1; i < count; ++i)
        QCOMPARE(calc->find<QLabel>(QString("%1_%2").arg(group).arg(i))->font(), first);
    }
  }

 private:
  void checkShownLabels(const QString& layout) const {
    auto* panel = calc->find<QWidget>("OvraCalculatorCtl1");
    for (const QLabel* label : panel->findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty()) continue;
      const QString where = QString("%1 (%2): %3").arg(label->objectName(), layout, label->text());
      const QFontMetricsF metrics(label->font());
      const QRect room = label->contentsRect();
      // Finds captions that wrap. A single word wider than the label has no place to break and
      // passes here, so the width is measured separately below.
      QVERIFY2(shownBreaks(*label) == label->text(),
               qPrintable(where + " breaks as " + shownBreaks(*label)));
      QVERIFY2(metrics.horizontalAdvance(label->text()) <= room.width(),
               qPrintable(where + " is cut off at the right"));
      QVERIFY2(metrics.height() <= room.height(), qPrintable(where + " is cut off below"));
    }
    checkRowsClearEachOther("lblInput", OvraCalculatorCtl::kInputRows);
    checkRowsClearEachOther("lblOutput", OvraCalculatorCtl::kOutputRows);
  }

  static void checkSection(const SectionView& view) {
    const curves::PipePicture& picture = view.picture();
    // Works out the layout again from the view's own rectangle, picture and font, so the checks
    // compare measurements instead of pixels.
    const SectionLayout l = layoutSection(QRectF(view.rect()), picture, view.font());
    const QFontMetricsF metrics(l.font);
    for (const curves::SectionLabel& label : picture.labels) {
      const QString name = QString::fromStdString(label.name);
      const QString value = QString::fromStdString(label.value);
      // Half a pixel is allowed for rounding: a name of 80.4 fits a column of 80, one of 80.6 does
      // not.
      QVERIFY2(metrics.horizontalAdvance(name) <= l.nameWidth + 0.5, qPrintable(name + " is cut"));
      QVERIFY2(metrics.horizontalAdvance(value) <= l.valueWidth + 0.5, qPrintable(value));
    }
    // Each column may fit its own text while the three together are too wide for the area, so the
    // sum is checked as well.
    QVERIFY(l.symbolWidth + l.nameWidth + l.valueWidth <= l.textArea.width());
    QVERIFY(l.rowHeight * double(picture.labels.size()) <= l.textArea.height() + 0.5);
    // Without this the rows could pass the height check above by being squeezed until their texts
    // overlap.
    QVERIFY(l.rowHeight >= metrics.height() - 0.5);
    const QString note = QString::fromStdString(picture.note);
    // The note may wrap, unlike the names and values, so it is its height at the full text width
    // that has to fit.
    QVERIFY2(wrappedHeight(note, l.noteFont, l.textArea.width()) <= l.textArea.height(),
             qPrintable(note + " does not fit"));
  }

  static void checkCurves(const CurvesChart& c) {
    const QFontMetricsF metrics(c.chart->titleFont());
    const double width =
        c.chart->size().width() - c.chart->margins().left() - c.chart->margins().right();
    const QStringList lines = curvesTitleLines(c);
    for (const QString& line : lines)
      QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line + " is cut"));
    // Joining the lines with spaces must give back the title, which shows that no word was lost or
    // shortened in wrapping.
    QCOMPARE(lines.join(' '), c.title);
    // A line may not end in = or a digit, and the next may not start with =. Breaking after "Q ="
    // or after "142.1" would fail.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)  // no break inside "Q = 142.1 l/s"
      QVERIFY2(
          !lines[i].endsWith('=') && !lines[i].back().isDigit() && !lines[i + 1].startsWith('='),
          qPrintable(lines.join(" ⏎ ")));
    QVERIFY2(legendFits(c), qPrintable(c.title));
    if (!c.largestFlowLabel->text().isEmpty()) {
      // The bounding rectangle is in the label's own coordinates, so it is mapped to the parent's
      // before the comparison with the plot area.
      const QRectF label = c.largestFlowLabel->mapRectToParent(c.largestFlowLabel->boundingRect());
      QVERIFY2(label.left() >= c.chart->plotArea().left() - 0.5,
               qPrintable(c.largestFlowLabel->text() + " runs out of the plot"));
    }
  }

  // A row label's text ends above the next row's label and box.
  void checkRowsClearEachOther(const char* name, int rows) const {
    // Stops one short of the last row, which has no successor. Four rows give the pairs 0 and 1, 1
    // and 2, 2 and 3.
    for (int row = 0; row + 1 < rows; ++row) {
      const auto* label = calc->find<QLabel>(QString("%1_%2").arg(name).arg(row));
      const auto* next = calc->find<QLabel>(QString("%1_%2").arg(name).arg(row + 1));
      if (!label->isVisible() || !next->isVisible()) continue;
      // Uses the height of the text, not of the label, which may be taller than its text. Touching
      // already fails: a label at 10 with text 15 high ends at 25, so the next must start below
      // 25.
      const double textBottom = label->y() + QFontMetricsF(label->font()).height();
      QVERIFY2(textBottom < next->y(), qPrintable(label->text() + " touches the row below"));
    }
  }

  std::optional<CalculatorWindow> calc;
};

}  // namespace

// Needs a QApplication already running with the wanted language and dpi, since the class only
// checks these and does not set them.
int runWindowLabelFitTests(int argc, char** argv) {
  WindowLabelFitTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace ovra::uitest

#include "window_label_fit_test.moc"
