// The calculator as a user drives it: start-up, typing, Enter, leaving a box, option
// clicks and bad input, all through the window's widgets.

#include <QFocusEvent>
#include <QTest>
#include <optional>

#include "app_tests.h"
#include "engine/engine_limits.h"
#include "number_text/number_text.h"
#include "texts/texts.h"
#include "window_fixture.h"

namespace ovra::uitest {
namespace {

// Looks the text up by its number, so these comparisons follow the display language instead of
// fixing a wording.
QString text(int id) { return QString::fromStdString(getText(id)); }

class WindowEventTest : public QObject {
  Q_OBJECT

 private slots:
  // Showing a new window already makes one calculation run, so every test starts with runs() at 1
  // and the counts below include it.
  void init() {
    calc.emplace();
    QVERIFY(QTest::qWaitForWindowActive(&calc->window()));
  }
  void cleanup() { calc.reset(); }

  // Function 0, Prandtl-Colebrook, simple mode; the engine's defaults (300 mm, 0.5 mm,
  // 5 mm/m, 100 %) give a full pipe 79.8 l/s at 1.13 m/s, more than the largest flow of a
  // partly full pipe, which the messages box warns about.
  void startsWithTheFlowRateOfTheDefaultPipe() {
    QCOMPARE(calc->window().windowTitle(), text(50));
    QVERIFY(calc->option("optFunct_0")->isChecked());
    QVERIFY(calc->option("optFormula_0")->isChecked());
    QVERIFY(calc->option("optMode_0")->isChecked());
    QVERIFY(!calc->option("optFunct_3")->isVisible());
    const QStringList inputs = {"300", "0.5", "5", "100"};
    // Text 34 is absent from the row captions because it names the flow rate, which function 0
    // computes: it appears as the caption of output 0 below.
    const int captions[] = {33, 35, 37, 38};
    for (int row = 0; row < 4; ++row) {
      QCOMPARE(calc->inputLabel(row)->text(), text(captions[row]));
      QCOMPARE(calc->input(row)->text(), inputs[row]);
    }
    for (int row = 4; row < OvraCalculatorCtl::kInputRows; ++row)
      QVERIFY(!calc->input(row)->isVisible());
    QCOMPARE(calc->outputLabel(0)->text(), text(34));
    QVERIFY(calc->outputLabel(0)->font().bold());
    QCOMPARE(calc->output(0)->text(), QString("79.8"));
    QCOMPARE(calc->outputLabel(1)->text(), text(44));
    QCOMPARE(calc->output(1)->text(), QString("1.13"));
    for (int row = 2; row < OvraCalculatorCtl::kOutputRows; ++row)
      QVERIFY(!calc->output(row)->isVisible());
    // Only the code at the start is compared, so the wording of the warning may change.
    QVERIFY(calc->messages()->toPlainText().startsWith("[WRN204] "));
    QCOMPARE(calc->runs(), 1);
  }

  void typingADigitEmptiesEveryResultAndTheMessages() {
    QLineEdit* diameter = calc->input(0);
    diameter->setFocus();
    // Between the 3 and the first 0: typing 5 turns 300 into 3500 and leaves the cursor at 2.
    // Writing the text back carelessly would send it to the end, at 4.
    diameter->setCursorPosition(1);
    QTest::keyClicks(diameter, "5");
    QCOMPARE(diameter->text(), QString("3500"));
    QCOMPARE(diameter->cursorPosition(), 2);
    // The key has to reach the panel's model, not just the widget, yet without starting a run.
    QCOMPARE(calc->model().txtInput(0).text(), std::string("3500"));
    QVERIFY(calc->resultsEmpty());
    QCOMPARE(calc->runs(), 1);
  }

  // Qt has separate codes for the main Enter key and the one on the keypad, so each gets a row.
  void enterComputes_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
  }
  void enterComputes() {
    QFETCH(int, key);
    calc->type(2, "4");
    QVERIFY(calc->resultsEmpty());
    QTest::keyClick(calc->input(2), Qt::Key(key));
    QCOMPARE(calc->runs(), 2);
    // The box takes mm/m and the engine keeps a plain ratio, so 4 becomes 0.004. The flow must
    // then differ from the 79.8 that belongs to a slope of 5.
    QCOMPARE(calc->model().engine().Slope(), 0.004);
    QVERIFY(!calc->output(0)->text().isEmpty());
    QVERIFY(calc->output(0)->text() != "79.8");
    QVERIFY(!calc->output(1)->text().isEmpty());
  }

  // The run writes the box back as the value it used; the cursor stays where it was, as
  // far as the shorter text allows.
  void enterRewritesTheBoxBeingTypedInKeepingTheCursor() {
    // Five characters leave the cursor at 5. After the run the box holds "300", so the cursor can
    // go no further than 3.
    calc->type(0, "300.0");
    QCOMPARE(calc->input(0)->cursorPosition(), 5);
    calc->pressEnter(0);
    QCOMPARE(calc->input(0)->text(), QString("300"));
    QCOMPARE(calc->input(0)->cursorPosition(), 3);
    QVERIFY(calc->input(0)->hasFocus());
    QCOMPARE(calc->output(0)->text(), QString("79.8"));
  }

  void movingTheFocusOutComputes() {
    calc->type(0, "250");
    QVERIFY(calc->resultsEmpty());
    QTest::keyClick(calc->input(0), Qt::Key_Tab);
    QVERIFY(calc->input(1)->hasFocus());
    QCOMPARE(calc->runs(), 2);
    // The box is in millimetres and the engine in metres: 250 becomes 0.25.
    QCOMPARE(calc->model().engine().Diameter(), 0.25);
    QVERIFY(!calc->output(0)->text().isEmpty());
  }

  // Leaving the box computes even when Enter has just done so and nothing changed since: run 1 is
  // start-up, run 2 is Enter, run 3 is Tab.
  void enterThenFocusOutComputesTwice() {
    calc->type(1, "1");
    calc->pressEnter(1);
    QCOMPARE(calc->runs(), 2);
    QTest::keyClick(calc->input(1), Qt::Key_Tab);
    QCOMPARE(calc->runs(), 3);
    QVERIFY(!calc->output(0)->text().isEmpty());
  }

  // Switching to another program or opening the box's context menu is no move to another
  // control, so nothing is computed.
  void onlyAMoveWithinTheWindowComputes_data() {
    // The second column is the total count, start-up included: 2 means the focus change caused a
    // run, 1 means it did not.
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("runs");
    QTest::newRow("tab") << int(Qt::TabFocusReason) << 2;
    QTest::newRow("mouse") << int(Qt::MouseFocusReason) << 2;
    QTest::newRow("other window") << int(Qt::ActiveWindowFocusReason) << 1;
    QTest::newRow("context menu") << int(Qt::PopupFocusReason) << 1;
  }
  void onlyAMoveWithinTheWindowComputes() {
    QFETCH(int, reason);
    QFETCH(int, runs);
    // The event is sent straight to the box without moving the real focus, so the reason is the
    // only thing that differs between the rows.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::FocusReason(reason));
    QApplication::sendEvent(calc->input(3), &focusOut);
    QCOMPARE(calc->runs(), runs);
  }

  void detailedAddsTheViscosityRowAndFourOutputs() {
    calc->click("optMode_1");
    QVERIFY(calc->option("optMode_1")->isChecked());
    QVERIFY(!calc->option("optMode_0")->isChecked());
    QCOMPARE(calc->runs(), 2);
    QVERIFY(calc->input(4)->isVisible());
    QCOMPARE(calc->inputLabel(4)->text(), text(39));
    QCOMPARE(calc->input(4)->text(), QString("1.3E-06"));
    for (int row = 2; row <= 5; ++row) {
      QVERIFY(calc->output(row)->isVisible());
      // Rows 2 to 5 use texts 45 to 48, following on from text 44 of row 1.
      QCOMPARE(calc->outputLabel(row)->text(), text(43 + row));
      QVERIFY(!calc->output(row)->text().isEmpty());
    }
    QVERIFY(!calc->output(6)->isVisible());
    for (const char* name : {"optFunct_3", "optFunct_4", "optFunct_5", "lblOptFunct_5"})
      QVERIFY(calc->find<QWidget>(name)->isVisible());
  }

  void manningStricklerDisablesFunctions4And5() {
    calc->click("optMode_1");
    calc->click("optFormula_1");
    QVERIFY(calc->option("optFormula_1")->isChecked());
    QVERIFY(!calc->option("optFunct_4")->isEnabled());
    QVERIFY(!calc->option("optFunct_5")->isEnabled());
    QVERIFY(calc->option("optFunct_3")->isEnabled());
    // Both formulas share row 1: changing the formula swaps its caption from text 35 to text 36
    // and its value from 0.5 to 90.
    QCOMPARE(calc->inputLabel(1)->text(), text(36));
    QCOMPARE(calc->input(1)->text(), QString("90"));
    // The option clicks above may have started runs of their own, so the count is taken here.
    // Clicking a disabled option must then leave both the choice and the count alone.
    const int runs = calc->runs();
    calc->click("optFunct_4");
    QVERIFY(calc->option("optFunct_0")->isChecked());
    QVERIFY(!calc->option("optFunct_4")->isChecked());
    QCOMPARE(calc->runs(), runs);
  }

  void aBadValueShowsItsErrorAndTheProgramGoesOn_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");
    // Written out in English, unlike the texts fetched by number, so the first two rows hold only
    // when the program runs in English. Input that is not a number gets this hint, while a number
    // out of range, such as 20 against the lower limit of 50, gets a single text of its own.
    const QString expected =
        " Expected: a number such as 1.5, with “.” as the decimal mark. "
        "Accepted: 50 to 8000 mm";
    QTest::newRow("letters") << 0 << "abc"
                             << text(fieldSpec(Field::Diameter).captionId) +
                                    " “abc” is not a number." + expected;
    QTest::newRow("empty box") << 0 << ""
                               << text(fieldSpec(Field::Diameter).captionId) +
                                      " the box is empty." + expected;
    QTest::newRow("diameter too small") << 0 << "20" << text(kErrDiameter);
    QTest::newRow("slope too steep") << 2 << "500" << text(kErrSlope);
  }
  void aBadValueShowsItsErrorAndTheProgramGoesOn() {
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    calc->type(row, typed);
    calc->pressEnter(row);
    QCOMPARE(calc->messages()->toPlainText(), error);
    QCOMPARE(calc->output(0)->text(), QString());
    QVERIFY(calc->window().isVisible());

    // The bad value may be in row 0 or row 2, so both are set back to their defaults. The 79.8
    // then shows that the failed run left nothing behind.
    calc->type(0, "300");
    calc->type(2, "5");
    calc->pressEnter(2);
    QCOMPARE(calc->output(0)->text(), QString("79.8"));
  }

 private:
  std::optional<CalculatorWindow> calc;
};

}  // namespace

// The way in from a main elsewhere, since the class is local to this file. A QApplication must
// exist before the call because the tests create widgets. The result is 0 when all tests pass.
int runWindowEventTests(int argc, char** argv) {
  WindowEventTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace ovra::uitest

#include "window_events_test.moc"
