// The window on the desktop: a calculation file given on the command line, the file type
// that file managers open with it, the window icon, and the keys of the menus and the panel.

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeDatabase>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "app/launch_options.h"
#include "app/menu_keys.h"
#include "app/records_controller.h"
#include "window_fixture.h"

namespace ovra::uitest {
namespace {

// Compared with what QMimeDatabase reports and with the MimeType line of the desktop entry, so the
// type's XML definition, the entry and this constant must change together.
constexpr const char* kMimeType = "application/x-ovra-calculation";

// The path is relative to the source tree. A file that cannot be opened gives an empty string, so
// it shows as a failed check of its contents.
QString sourceText(const char* path) {
  QFile file(QStringLiteral(OVRA_SOURCE_DIR "/") + path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class WindowDesktopTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function, so no test sees another's input. The wait
  // matters because key clicks and shortcuts need an active window.
  void init() {
    calc.emplace();
    QVERIFY(QTest::qWaitForWindowActive(&calc->window()));
  }
  void cleanup() { calc.reset(); }

  void aFileGivenOnTheCommandLineOpensInTheWindow() {
    QTemporaryDir dir;
    const QString path = dir.filePath("reach 7.ovra");
    {
      // A second window writes the file and is gone before the file is opened, so the 650 checked
      // below can only reach the first window through the file.
      OvraCalculatorFrm author(NumberLocale::enUS());
      author.OvraCalculatorCtl1().apply([](OvraCalculatorCtl& panel) {
        panel.typeInput(0, "650");
        panel.txtInput_KeyPress(0, OvraCalculatorCtl::kEnterKey);
      });
      QVERIFY(author.findChild<RecordsController*>("records")->saveTo(path));
    }
    const LaunchOptions options = parseLaunchOptions({"ovra-calculator", path});
    QCOMPARE(options.calculationFile, path);
    QVERIFY(options.screenshotFile.isEmpty());
    openGivenFile(calc->window(), options);
    QCOMPARE(calc->input(0)->text(), QString("650"));
    QVERIFY(calc->window().windowTitle().startsWith("reach 7.ovra"));

    const LaunchOptions none = parseLaunchOptions({"ovra-calculator", "--screenshot", "w.png"});
    QVERIFY(none.calculationFile.isEmpty());
    QCOMPARE(none.screenshotFile, QString("w.png"));
  }

  // File managers know the type by the name and by the content, and offer the calculator.
  void calculationFilesAreATypeTheDesktopEntryOpens() {
    const QMimeDatabase types;
    // MatchExtension looks at the name alone, so pipe.ovra need not exist.
    QCOMPARE(types.mimeTypeForFile("pipe.ovra", QMimeDatabase::MatchExtension).name(),
             QString(kMimeType));
    QTemporaryDir dir;
    const QString renamed = dir.filePath("pipe.json");
    QVERIFY(calc->window().findChild<RecordsController*>("records")->saveTo(renamed));
    // MatchContent ignores the name, so the .json suffix neither helps nor misleads: the saved
    // bytes themselves must identify the type.
    QCOMPARE(types.mimeTypeForFile(renamed, QMimeDatabase::MatchContent).name(),
             QString(kMimeType));
    QVERIFY(types.mimeTypeForName(kMimeType).inherits("application/json"));
    const QString entry = sourceText("app/ovra-calculator.desktop");
    // The line breaks on both sides make this a match of the whole line, so a second type added to
    // the list would fail here. In the next check %f stands for a single file, which arrives as
    // the argument that parseLaunchOptions takes as the calculation file.
    QVERIFY(entry.contains(QString("\nMimeType=%1;\n").arg(kMimeType)));
    QVERIFY(entry.contains("\nExec=ovra-calculator %f\n"));
  }

  void theWindowHasTheProgramsIcon() {
    const QIcon icon = calc->window().windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(!icon.pixmap(32, 32).isNull());
  }

  void thePaneAndTheRatingTableHaveShortcuts() {
    auto* pane = calc->find<QWidget>("sidePane");
    QVERIFY(pane->isVisible());
    QCOMPARE(action("actionSectionAndCurves")->shortcut(), QKeySequence(kSectionAndCurvesShortcut));
    // F9 is pressed twice because the action toggles: the first press hides the pane, the second
    // brings it back. The keys are spelled out here, so changing a shortcut constant means
    // changing the key click too.
    QTest::keyClick(&calc->window(), Qt::Key_F9);
    QVERIFY(!pane->isVisible());
    QTest::keyClick(&calc->window(), Qt::Key_F9);
    QVERIFY(pane->isVisible());

    QCOMPARE(action("actionRatingTable")->shortcut(), QKeySequence(kRatingTableShortcut));
    QTest::keyClick(&calc->window(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    // Looked up with findChild, since find() would end the program on a missing table instead of
    // failing the test.
    auto* table = calc->window().findChild<QWidget*>("ratingTable");
    QVERIFY(table != nullptr && table->isVisible());
    table->close();
  }

  void everyToolsEntryHasAnAccessKeyOfItsOwn() {
    QSet<QChar> keys;
    const QList<QAction*> entries = calc->window().menu(MenuText::Tools)->actions();
    QVERIFY(entries.size() >= 2);
    for (const QAction* entry : entries) {
      if (entry->isSeparator()) continue;
      const QString caption = entry->text();
      const qsizetype marker = caption.indexOf('&');
      // An & as the last character marks nothing, so a character must follow it. In "&Rating" the
      // marker is at 0 and the key is the R at 1.
      QVERIFY2(marker >= 0 && marker + 1 < caption.size(), qPrintable(caption));
      // Access keys ignore case, so both sides are lowered: "&Rating" and "Expo&rt" would clash on
      // r.
      QVERIFY2(!keys.contains(caption[marker + 1].toLower()), qPrintable(caption));
      keys.insert(caption[marker + 1].toLower());
    }
  }

  // The ring is drawn in the highlight colour around the option and its caption, over the
  // grey of the group, while the option has the focus.
  void theOptionWithTheFocusShowsARing() {
    auto* option = calc->find<QRadioButton>("optFormula_1");
    auto* caption = calc->find<QLabel>("lblOptFormula_1");
    QWidget* group = option->parentWidget();
    option->setFocus(Qt::TabFocusReason);
    auto* ring = group->findChild<QWidget*>("optionFocusRing");
    QVERIFY(ring != nullptr && ring->isVisible());
    QVERIFY(ring->geometry().contains(option->geometry()));
    QVERIFY(ring->geometry().contains(caption->geometry().topLeft()));
    const QImage shown = group->grab().toImage();
    const QColor highlight = group->palette().color(QPalette::Highlight);
    // If the highlight equalled the group's background, the pixel comparison below would pass with
    // no ring drawn.
    QVERIFY(highlight != group->palette().color(group->backgroundRole()));
    // The middle of the ring's left edge, away from the option and its caption. The grabbed image
    // counts device pixels, so at a ratio of 2 the point (4, 20) is read at (8, 40).
    const QPoint onTheRing(ring->geometry().left(), ring->geometry().center().y());
    QCOMPARE(shown.pixelColor(onTheRing * shown.devicePixelRatio()), highlight);

    // The same ring object is checked again: it has to move to the option that gains the focus,
    // and disappear once the focus goes to an input box.
    calc->find<QRadioButton>("optFormula_0")->setFocus(Qt::TabFocusReason);
    QVERIFY(ring->geometry().contains(calc->find<QRadioButton>("optFormula_0")->geometry()));
    calc->input(0)->setFocus(Qt::TabFocusReason);
    QVERIFY(!ring->isVisible());
  }

 private:
  // Ends the program when the action is missing, so callers can use the result without a null
  // check.
  QAction* action(const char* name) const {
    auto* found = calc->window().findChild<QAction*>(name);
    if (found == nullptr) qFatal("no action %s", name);
    return found;
  }

  std::optional<CalculatorWindow> calc;
};

}  // namespace
}  // namespace ovra::uitest

// The settings and the file types of the test's own: the calculation type from the sources.
int main(int argc, char** argv) {
  // Declared before the application, so the folder outlives it. Both environment variables are set
  // before the application exists and before the MIME database is first asked.
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
  const QString packages = home.filePath("share/mime/packages");
  QDir().mkpath(packages);
  QFile::copy(QStringLiteral(OVRA_SOURCE_DIR "/app/ovra-calculator-mime.xml"),
              packages + "/ovra-calculator.xml");
  // The test's folder comes first, and /usr/share stays in the list so that the system's own type
  // definitions are still found.
  qputenv("XDG_DATA_DIRS", (home.filePath("share") + ":/usr/share").toLocal8Bit());
  QApplication app(argc, argv);
  ovra::uitest::WindowDesktopTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_desktop_test.moc"
