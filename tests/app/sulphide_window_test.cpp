// The sulphide window as a user reaches and drives it: from the Tools menu or its shortcut,
// linked to the calculator, its chart redrawn by every run.

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <optional>

#include "app/sulphide_chart.h"
#include "app/sulphide_install.h"
#include "app/sulphide_window.h"
#include "app_tests.h"
#include "texts/texts.h"
#include "window_fixture.h"

namespace ovra::uitest {
namespace {

using sulphide::Input;
using sulphide::Result;

// The boxes are found by object name, built from the enumerator's numeric value: value 3 gives
// "txtInput_3". Renumbering Input or Result changes which box a test reads, so the names set in
// the window must follow.
QString number(Input input) { return QString("txtInput_%1").arg(static_cast<int>(input)); }
QString result(Result r) { return QString("txtResult_%1").arg(static_cast<int>(r)); }

// Each test drives both windows through mouse, keys and actions, then reads the boxes, the model
// or the chart. The private slots are run by QTest, with init() before and cleanup() after every
// test, so no test depends on the values another one left.
class SulphideWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Waits for activation because the tests send key presses and move the focus, which need an
  // active window.
  void init() {
    calc.emplace();
    QVERIFY(QTest::qWaitForWindowActive(&calc->window()));
  }
  void cleanup() { calc.reset(); }

  void opensFromTheToolsMenuAsAWindowOfItsOwn() {
    QAction* open = calc->window().findChild<QAction*>("actSulphideWindow");
    QVERIFY(open != nullptr);
    QVERIFY(calc->window().menu(MenuText::Tools)->actions().contains(open));
    QCOMPARE(open->text().remove('&'), QString::fromStdString(getText(51)));  // an access key
    QCOMPARE(open->shortcut(), kSulphideWindowShortcut);
    open->trigger();
    SulphideWindow* window = sulphideWindow();
    QVERIFY(window->isVisible());
    // The window is a child of the calculator's, as the lookup by findChild needs, and yet must be
    // a top-level window rather than a panel inside it.
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QCOMPARE(window->windowTitle(), QString::fromStdString(getText(51)));
    QCOMPARE(window->font().family(), calc->window().OvraCalculatorCtl1().font().family());
    QCOMPARE(window->backgroundRole(), QPalette::Highlight);

    // The pointer is used again after close(), so closing must hide the window and not delete it.
    // The count of one then shows that the second trigger made no duplicate.
    window->close();
    open->trigger();  // the same window again, with its values
    QCOMPARE(calc->window().findChildren<SulphideWindow*>().size(), 1);
    QVERIFY(window->isVisible());
  }

  void opensByItsShortcut() {
    QTest::keySequence(&calc->window(), kSulphideWindowShortcut);
    QVERIFY(sulphideWindow()->isVisible());
  }

  // The calculator's default pipe runs full: the window says so and shows the rest.
  void takesTheCalculatorsPipeOnOpening() {
    // Counted before opening, so a run set off by the opening itself would show in the comparison
    // at the end.
    const int runsBefore = calc->runs();
    open();
    QCOMPARE(box(number(Input::Diameter))->text(), QString("300"));
    QCOMPARE(box(number(Input::Filling))->text(), QString("100"));
    QVERIFY(messages()->toPlainText().contains("The pipe runs full"));
    QVERIFY(box(result(Result::FluxToPipeWall))->text().isEmpty());
    QVERIFY(!box(result(Result::ConcOut))->text().isEmpty());
    QCOMPARE(calc->runs(), runsBefore);  // the calculator was only read
  }

  void followsTheCalculatorWhileItsValuesAreValid() {
    open();
    calc->type(0, "400");
    QCOMPARE(box(number(Input::Diameter))->text(), QString("300"));  // not yet computed there
    calc->type(3, "60");
    calc->pressEnter(3);
    QCOMPARE(box(number(Input::Diameter))->text(), QString("400"));
    QCOMPARE(box(number(Input::Filling))->text(), QString("60"));
    // The expected value comes from a separate engine fed in fractions and metres: 400 mm is 0.4
    // and 60 % is 0.6. Its other inputs stay at the engine's defaults, so the window's untouched
    // inputs have to agree with those.
    QCOMPARE(*sulphideWindow()->model().resultValue(Result::ConcOut), [&] {
      OvraCalculatorCls engine;
      engine.Diameter(0.4);
      engine.Filling(0.6);
      return engine.WaterSulphideConcOut();
    }());

    // Typing a pipe value here ends the link; the button takes the calculator's pipe again.
    typeInWindow(number(Input::Diameter), "500");
    QVERIFY(!sulphideWindow()->findChild<QCheckBox*>("chkFollowCalculator")->isChecked());
    calc->type(0, "450");
    calc->pressEnter(0);
    QCOMPARE(box(number(Input::Diameter))->text(), QString("500"));
    QTest::mouseClick(sulphideWindow()->findChild<QPushButton*>("cmdTakeFromCalculator"),
                      Qt::LeftButton);
    QCOMPARE(box(number(Input::Diameter))->text(), QString("450"));
  }

  void theTakeButtonWaitsForResultsInTheCalculator() {
    open();
    auto* take = sulphideWindow()->findChild<QPushButton*>("cmdTakeFromCalculator");
    QVERIFY(take->isEnabled());
    // Typing without Enter leaves the calculator with an input it has not computed, so there is no
    // result to take until the run on Enter.
    calc->type(0, "350");
    QVERIFY(!take->isEnabled());
    calc->pressEnter(0);
    QVERIFY(take->isEnabled());
  }

  void theChartFollowsEveryRun() {
    open();
    calc->type(3, "50");
    calc->pressEnter(3);
    const SulphideChart& chart = sulphideWindow()->chart();
    const auto& profile = sulphideWindow()->model().profile();
    // One point for each profile entry; the cast is there because QCOMPARE wants both sides of the
    // same type and count() is an int.
    QCOMPARE(chart.concentration().count(), static_cast<int>(profile.size()));
    // The curve has to end at the very concentration shown in the result box.
    QCOMPARE(chart.concentration().points().last().y(),
             *sulphideWindow()->model().resultValue(Result::ConcOut));
    QCOMPARE(chart.warning().points().first().y(), 1.0);
    QCOMPARE(chart.limit().points().first().y(),
             *sulphideWindow()->model().resultValue(Result::ConcLimit));

    typeInWindow(number(Input::Length), "2500");
    QCOMPARE(chart.concentration().count(), 0);  // no curve beside a changed input
    // Return runs the window's model and brings the curve back, now ending at the typed length.
    QTest::keyClick(box(number(Input::Length)), Qt::Key_Return);
    QCOMPARE(chart.concentration().points().last().x(), 2500.0);

    // Choosing the option redraws the chart without Enter, and the horizontal axis changes from
    // length to time: the last point moves from 2500 to 900.
    QTest::mouseClick(sulphideWindow()->findChild<QRadioButton*>("optConduit_1"), Qt::LeftButton);
    QCOMPARE(chart.concentration().points().last().x(), 900.0);  // the detention time, s
    QVERIFY(!chart.limit().isVisible());
    QVERIFY(!box(number(Input::Slope))->isVisible());
    QVERIFY(box(number(Input::DetentionTime))->isVisible());
  }

  void aRefusedInputIsNamedInTheMessages() {
    open();
    typeInWindow(number(Input::Temperature), "55");
    QTest::keyClick(box(number(Input::Temperature)), Qt::Key_Return);
    // The whole text is compared, so the refusal must be the only message.
    QCOMPARE(messages()->toPlainText(), QString("Temperature (°C): enter a value from 0 to 40."));
    QVERIFY(box(result(Result::ConcOut))->text().isEmpty());
  }

 private:
  // Waits until the window is exposed, since isVisible() on a box also depends on its parents
  // being shown.
  void open() const {
    calc->window().findChild<QAction*>("actSulphideWindow")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(sulphideWindow()));
  }
  // Aborts the whole test program when nothing is found, because callers use the pointer
  // unchecked. Call it only after the action has been triggered.
  SulphideWindow* sulphideWindow() const {
    auto* window = calc->window().findChild<SulphideWindow*>("SulphideWindow");
    if (window == nullptr) qFatal("no sulphide window");
    return window;
  }
  QLineEdit* box(const QString& name) const {
    auto* box = sulphideWindow()->findChild<QLineEdit*>(name);
    if (box == nullptr) qFatal("no box %s", qPrintable(name));
    return box;
  }
  QPlainTextEdit* messages() const {
    return sulphideWindow()->findChild<QPlainTextEdit*>("tMessages");
  }
  // Replaces the box's text by real key presses, which make a QLineEdit report an edit by the
  // user, as setText() would not. It sends no Return, so a test that needs a run presses it
  // itself.
  void typeInWindow(const QString& name, const QString& text) const {
    QLineEdit* target = box(name);
    target->setFocus(Qt::MouseFocusReason);
    target->selectAll();
    QTest::keyClicks(target, text);
  }

  std::optional<CalculatorWindow> calc;
};

}  // namespace

// Returns zero when every test passed, so a caller can combine the results of several suites.
int runSulphideWindowTests(int argc, char** argv) {
  SulphideWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace ovra::uitest

#include "sulphide_window_test.moc"
