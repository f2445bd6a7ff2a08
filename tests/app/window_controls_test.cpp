// Controls that behave as they look: the messages box is read-only but can be copied from,
// a disabled option's caption is greyed and inert, a click on a caption chooses its option,
// and every box tells what it accepts or shows its whole number in a tooltip.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTest>
#include <optional>

#include "app_tests.h"
#include "engine/engine_limits.h"
#include "panel/fields.h"
#include "texts/texts.h"
#include "window_fixture.h"

namespace ovra::uitest {
namespace {

class WindowControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    calc.emplace();
    QVERIFY(QTest::qWaitForWindowActive(&calc->window()));
  }
  void cleanup() { calc.reset(); }

  void theMessagesBoxCannotBeTypedInButCanBeCopied() {
    QPlainTextEdit* messages = calc->messages();
    const QString shown = messages->toPlainText();
    QVERIFY(!shown.isEmpty());
    messages->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(messages, "note");
    QTest::keyClick(messages, Qt::Key_Backspace);
    QCOMPARE(messages->toPlainText(), shown);
    QTest::keyClick(messages, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(messages, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), shown);
  }

  void aClickOnACaptionChoosesItsOption() {
    QTest::mouseClick(calc->find<QLabel>("lblOptFunct_1"), Qt::LeftButton);
    QVERIFY(calc->option("optFunct_1")->isChecked());
    QCOMPARE(calc->inputLabel(0)->text(),
             QString::fromStdString(getText(fieldSpec(Field::FlowRate).captionId)));
    QCOMPARE(calc->runs(), 2);
    QTest::mouseClick(calc->find<QLabel>("lblOptMode_1"), Qt::LeftButton);
    QVERIFY(calc->option("optMode_1")->isChecked());
    QCOMPARE(calc->runs(), 3);
  }

  // Under Manning-Strickler functions 4 and 5 cannot be chosen.
  void aDisabledOptionsCaptionIsGreyAndIgnoresClicks() {
    calc->click("optMode_1");
    calc->click("optFormula_1");
    auto* caption = calc->find<QLabel>("lblOptFunct_4");
    QVERIFY(!caption->isEnabled());
    QVERIFY(calc->find<QLabel>("lblOptFunct_3")->isEnabled());
    const QPalette& palette = caption->palette();
    QCOMPARE(palette.color(QPalette::Disabled, caption->foregroundRole()),
             palette.color(QPalette::Disabled, QPalette::WindowText));
    QVERIFY(palette.color(QPalette::Disabled, caption->foregroundRole()) !=
            palette.color(QPalette::Active, caption->foregroundRole()));
    const int runs = calc->runs();
    QTest::mouseClick(caption, Qt::LeftButton);
    QVERIFY(!calc->option("optFunct_4")->isChecked());
    QCOMPARE(calc->runs(), runs);
    calc->click("optFormula_0");
    QVERIFY(caption->isEnabled());
  }

  void everyInputBoxTellsItsRangeAndUnit_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("tip");
    const QStringList start;
    const QStringList manning = {"optFormula_1"};
    const QStringList critical = {"optMode_1", "optFunct_5"};
    // The boxes that set the Reynolds number of a Prandtl-Colebrook flow.
    const QString reynolds =
        "\nThe Reynolds number of the flow must stay within 2,320 to 5,000,000.";
    QTest::newRow("diameter") << start << 0 << "Accepted: 50 to 8000 mm" + reynolds;
    QTest::newRow("roughness") << start << 1 << "Accepted: 0.01 to 300 mm";
    QTest::newRow("slope") << start << 2 << "Accepted: 0.1 to 480 mm/m" + reynolds;
    QTest::newRow("filling ratio") << start << 3 << "Accepted: 0.5 to 100 %";
    QTest::newRow("Manning-Strickler") << manning << 1 << "Accepted: 70 to 90 m^(1/3)/s";
    QTest::newRow("flow rate") << QStringList{"optFunct_1"} << 0 << "Accepted: greater than 0 l/s";
    QTest::newRow("viscosity") << QStringList{"optMode_1"} << 4
                               << "Accepted: greater than 0 m²/s; default 1.3E-06" + reynolds;
    QTest::newRow("critical slope diameter")
        << critical << 0 << "Accepted: 100 to 1000 mm" + reynolds;
    QTest::newRow("sewer type") << critical << 4
                                << "Accepted: 0 (combined sewer) or 1 (foul sewer)";
    QTest::newRow("minimum shear stress") << critical << 5 << "Accepted: 1 to 3 N/m²";
    QTest::newRow("hidden row") << start << 5 << "";
  }
  void everyInputBoxTellsItsRangeAndUnit() {
    QFETCH(QStringList, clicks);
    QFETCH(int, row);
    QFETCH(QString, tip);
    for (const QString& name : clicks) calc->click(name);
    QCOMPARE(calc->input(row)->toolTip(), tip);
  }

  // The numbers fit at the panel's font; a larger font shows what happens to one that does
  // not.
  void anOutputTooWideForItsBoxShowsTheWholeNumberInItsTooltip() {
    QLineEdit* flowRate = calc->output(0);
    QCOMPARE(flowRate->toolTip(), QString());
    QFont large = flowRate->font();
    large.setPointSize(40);
    flowRate->setFont(large);
    calc->type(0, "1000");
    calc->pressEnter(0);
    QVERIFY(!flowRate->text().isEmpty());
    QCOMPARE(flowRate->toolTip(), flowRate->text());
  }

  // The box at fault is tinted and tells the run's message until it is edited.
  void theBoxAtFaultIsMarkedUntilItIsEdited() {
    QLineEdit* filling = calc->input(3);
    const QColor plain = filling->palette().color(QPalette::Base);
    calc->type(3, "0");
    calc->pressEnter(3);
    const QString message = calc->messages()->toPlainText();
    QVERIFY(
        message.startsWith(QString::fromStdString(getText(fieldSpec(Field::Filling).captionId))));
    QVERIFY(filling->property("marked").toBool());
    QCOMPARE(filling->toolTip(), message);
    QVERIFY(filling->palette().color(QPalette::Base) != plain);
    QVERIFY(!calc->input(0)->property("marked").toBool());
    QCOMPARE(calc->input(0)->palette().color(QPalette::Base), plain);

    calc->type(0, "400");  // another box: the mark stays
    QVERIFY(filling->property("marked").toBool());
    calc->type(3, "50");
    QVERIFY(!filling->property("marked").toBool());
    QCOMPARE(filling->palette().color(QPalette::Base), plain);
    QCOMPARE(filling->toolTip(), QString("Accepted: 0.5 to 100 %"));
  }

  // An engine error marks the box of its quantity; a range check on the flow marks none.
  void anEngineErrorMarksTheBoxOfItsQuantity() {
    calc->type(2, "500");
    calc->pressEnter(2);
    QCOMPARE(calc->messages()->toPlainText(), QString::fromStdString(getText(kErrSlope)));
    QVERIFY(calc->input(2)->property("marked").toBool());
    calc->click("optMode_1");
    calc->type(2, "5");
    calc->type(4, "1");  // a viscosity far too high: the Reynolds number is out of range
    calc->pressEnter(4);
    QCOMPARE(calc->messages()->toPlainText(), QString::fromStdString(getText(kErrReynolds)));
    for (int row = 0; row < OvraCalculatorCtl::kInputRows; ++row)
      QVERIFY(!calc->input(row)->property("marked").toBool());
  }

  // The menu of the desktop names and describes the program in each display language.
  void theDesktopEntryNamesTheProgramInEveryLanguage() {
    QFile file(QStringLiteral(OVRA_SOURCE_DIR "/app/ovra-calculator.desktop"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString entry = QString::fromUtf8(file.readAll());
    for (const auto& language : kLanguages) {
      if (language.language == kFallbackLanguage) continue;
      const QString iso =
          QString::fromUtf8(language.iso639.data(), qsizetype(language.iso639.size()));
      for (const char* key : {"Name", "Comment"})
        QVERIFY2(entry.contains(QString("\n%1[%2]=").arg(key, iso)), qPrintable(iso + " " + key));
    }
  }

 private:
  std::optional<CalculatorWindow> calc;
};

}  // namespace

int runWindowControlsTests(int argc, char** argv) {
  WindowControlsTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace ovra::uitest

#include "window_controls_test.moc"
