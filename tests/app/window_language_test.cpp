// The window in German, as a German user starts it: the engine's arithmetic errors read
// German in the messages box like every other error. CTest runs this suite on its own
// under LANGUAGE=de.

#include <QTest>
#include <optional>

#include "app_tests.h"
#include "texts/texts.h"
#include "window_fixture.h"

namespace ovra::uitest {
namespace {

constexpr int kViscosityCaption = 39;

class WindowLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (!setDisplayLanguage("de")) QSKIP("another suite chose the display language first");
  }

  // A kinematic viscosity of 0 makes the Reynolds number a division by zero.
  void arithmeticErrorReadsGerman() {
    CalculatorWindow calc;
    QVERIFY(QTest::qWaitForWindowActive(&calc.window()));
    calc.click("optMode_1");
    std::optional<int> viscosityRow;
    for (int row = 0; row < OvraCalculatorCtl::kInputRows; ++row)
      if (calc.inputLabel(row)->text() == QString::fromStdString(getText(kViscosityCaption)))
        viscosityRow = row;
    QVERIFY(viscosityRow.has_value());
    calc.type(*viscosityRow, "0");
    calc.pressEnter(*viscosityRow);
    // The message names the box and the value that led to the fault.
    const char* expected =
        "Kinematische Viskosität (m²/s): Der Wert 0 führt in der Berechnung zu „Division durch "
        "Null“. Zulässig: größer als 0 m²/s; Vorgabe 1.3E-06";
    QCOMPARE(calc.messages()->toPlainText(), QString::fromUtf8(expected));
    QCOMPARE(calc.model().tMessages().text(), std::string(expected));
  }
};

}  // namespace

int runWindowLanguageTests(int argc, char** argv) {
  WindowLanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace ovra::uitest

#include "window_language_test.moc"
