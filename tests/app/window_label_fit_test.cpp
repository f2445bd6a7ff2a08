// Every caption and row label of every layout, drawn as the window draws it in the display
// language of this run (LANGUAGE) at this screen's dpi: each on one line, whole, clear of the
// row below, never broken inside a unit or a number, and the captions of one option group in
// one font.

#include <QFontMetricsF>
#include <QLabel>
#include <QTest>
#include <QTextLayout>
#include <map>
#include <optional>

#include "app_tests.h"
#include "texts/texts.h"
#include "window_fixture.h"

namespace ovra::uitest {
namespace {

// The caption with a ⏎ at every place where the label's font at the label's width breaks it.
QString shownBreaks(const QLabel& label) {
  QTextLayout layout(label.text(), label.font());
  layout.beginLayout();
  QStringList lines;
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
  void initTestCase() {
    calc.emplace();
    QVERIFY(QTest::qWaitForWindowActive(&calc->window()));
    const QByteArray dpi = qgetenv("OVRA_TEST_DPI");
    if (!dpi.isEmpty()) QCOMPARE(calc->window().logicalDpiY(), dpi.toInt());
    const QByteArray language = qgetenv("LANGUAGE");
    QCOMPARE(QByteArray(languageInfo(displayLanguage()).iso639.data()).left(2), language.left(2));
  }
  void cleanupTestCase() { calc.reset(); }

  void everyLabelOfEveryLayoutShowsItsWholeCaptionOnOneLine() {
    for (const char* mode : {"optMode_1", "optMode_0"})
      for (const char* formula : {"optFormula_0", "optFormula_1"})
        for (int function = 0; function < OvraCalculatorCtl::kFunctionCount; ++function) {
          calc->click(mode);
          calc->click(formula);
          calc->click(QString("optFunct_%1").arg(function));
          checkShownLabels(QString("%1 %2 function %3").arg(mode, formula).arg(function));
          if (QTest::currentTestFailed()) return;
        }
  }

  void theCaptionsOfEachOptionGroupShareOneFont() {
    calc->click("optMode_1");  // all six function options shown
    for (const auto& [group, count] : {std::pair{"lblOptFunct", OvraCalculatorCtl::kFunctionCount},
                                       {"lblOptFormula", OvraCalculatorCtl::kFormulaCount},
                                       {"lblOptMode", OvraCalculatorCtl::kModeCount}}) {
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
      QVERIFY2(shownBreaks(*label) == label->text(),
               qPrintable(where + " breaks as " + shownBreaks(*label)));
      QVERIFY2(metrics.horizontalAdvance(label->text()) <= room.width(),
               qPrintable(where + " is cut off at the right"));
      QVERIFY2(metrics.height() <= room.height(), qPrintable(where + " is cut off below"));
    }
    checkRowsClearEachOther("lblInput", OvraCalculatorCtl::kInputRows);
    checkRowsClearEachOther("lblOutput", OvraCalculatorCtl::kOutputRows);
  }

  // A row label's text ends above the next row's label and box.
  void checkRowsClearEachOther(const char* name, int rows) const {
    for (int row = 0; row + 1 < rows; ++row) {
      const auto* label = calc->find<QLabel>(QString("%1_%2").arg(name).arg(row));
      const auto* next = calc->find<QLabel>(QString("%1_%2").arg(name).arg(row + 1));
      if (!label->isVisible() || !next->isVisible()) continue;
      const double textBottom = label->y() + QFontMetricsF(label->font()).height();
      QVERIFY2(textBottom < next->y(), qPrintable(label->text() + " touches the row below"));
    }
  }

  std::optional<CalculatorWindow> calc;
};

}  // namespace

int runWindowLabelFitTests(int argc, char** argv) {
  WindowLabelFitTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace ovra::uitest

#include "window_label_fit_test.moc"
