// Keeping and sharing a calculation from the window: saving and opening files, refused
// files, failed saves, the copied results, the PDF report and the Help entries.

#include <sys/resource.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <csignal>
#include <optional>

#include "app/records_controller.h"
#include "curves/pipe_picture.h"
#include "records/calculation_file.h"
#include "records/report.h"
#include "tests/records/records_test_support.h"
#include "texts/languages.h"
#include "texts/record_texts.h"
#include "texts/texts.h"
#include "window_fixture.h"

namespace ovra::uitest {
namespace {

// Each test works a calculator window and its RecordsController, then checks what came out: a
// file, another window, the clipboard, a PDF or a help text. init() points the controller's
// showProblem at a collector, so a refusal lands in `problems`, where tests check how many there
// were and what they said. Whole panels are compared by the records::shown() form of their models,
// which lets windows with different number formats be compared. main() redirects the settings
// folder before the application object exists.
QString fileText(const QString& path) {
  QFile file(path);
  // An unreadable file gives an empty text, so comparing it with the old content fails instead of
  // passing unnoticed.
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A failed QVERIFY leaves only this helper; the test is marked as failed, but its caller runs
  // on.
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QString named(RecordText id) { return qText(text(id)); }

// What a refused file's message must say, without the parts filled in.
QString reasonStart(RecordText id) { return named(id).section(QLatin1Char('{'), 0, 0); }

// QtTest runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the test of the same name. Q_OBJECT in a .cpp file needs the .moc include
// at the end of the file.
class RecordsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    calc.emplace();
    QVERIFY(QTest::qWaitForWindowActive(&calc->window()));
    // The controller belongs to the window, so the collector is set again for each new one.
    // Windows that a test builds itself have controllers of their own, which do not report here
    // unless told to.
    records()->showProblem = [this](const QString& message) { problems << message; };
    problems.clear();
  }
  void cleanup() { calc.reset(); }

  void menusOfferTheRecordsEntries() {
    // action() returns null for an unknown name; checking the names first keeps the calls below
    // from dereferencing null.
    for (const char* name :
         {"actionOpen", "actionSave", "actionSaveAs", "actionPrint", "actionExportPdf",
          "actionCopyResults", "actionUserGuide", "actionTechnicalReference", "actionAbout"})
      QVERIFY2(calc->window().findChild<QAction*>(name) != nullptr, name);
    QCOMPARE(action("actionCopyResults")->text(), named(RecordText::CopyResults));
    QCOMPARE(action("actionCopyResults")->shortcut(), QKeySequence("Ctrl+Shift+C"));
    QVERIFY(calc->window().findChild<QMenu*>("menuRecentFiles") != nullptr);
  }

  // Typed under German numbers, opened in a fresh window under English ones.
  void aSavedCalculationOpensInAFreshWindowWithTheSameBoxesAndMessages() {
    QTemporaryDir dir;
    const QString path = dir.filePath("pipe.ovra");
    OvraCalculatorFrm author(NumberLocale::deDE());
    author.OvraCalculatorCtl1().apply([](OvraCalculatorCtl& p) {
      p.optMode_Click(1);
      p.optFunct_Click(2);
      p.typeInput(0, "400");
      p.typeInput(1, "75,5");
      // Enter runs the calculation, so there are results and messages to compare later.
      p.txtInput_KeyPress(1, OvraCalculatorCtl::kEnterKey);
    });
    auto* authorRecords = author.findChild<RecordsController*>("records");
    QVERIFY(authorRecords->saveTo(path));
    // windowTitle() returns the raw title, including Qt's [*] placeholder for the modified mark.
    QCOMPARE(author.windowTitle(), "pipe.ovra[*] \u2013 " + qText(getText(50)));

    QVERIFY(records()->openFile(path));
    QVERIFY(problems.isEmpty());
    QCOMPARE(records::shown(calc->model()), records::shown(author.OvraCalculatorCtl1().model()));
    QCOMPARE(calc->messages()->toPlainText(),
             author.OvraCalculatorCtl1().findChild<QPlainTextEdit*>("tMessages")->toPlainText());
    // 75,5 typed under German numbers comes back as 75.5: the file carries the value, not the text
    // as it was typed.
    QCOMPARE(calc->input(1)->text(), QString("75.5"));
    QVERIFY(calc->window().windowTitle().startsWith("pipe.ovra"));
    QVERIFY(!calc->window().isWindowModified());
    // The file opened last stands first; value(0) gives an empty string if the list is empty.
    QCOMPARE(records()->recentFiles().value(0), path);
    calc->type(0, "500");
    QVERIFY(calc->window().isWindowModified());
  }

  // Every function, formula and mode the window offers, saved under German numbers and
  // opened in a fresh window under French ones.
  void everySelectionOpensAsItWasSaved() {
    QTemporaryDir dir;
    int offered = 0;
    for (Function function : kAllFunctions)
      for (Formula formula : kAllFormulas)
        for (Mode mode : kAllModes) {
          OvraCalculatorFrm author(NumberLocale::deDE());
          author.OvraCalculatorCtl1().apply([&](OvraCalculatorCtl& p) {
            // The selection is made by way of Detailed mode and the wanted mode is clicked last.
            // The panel need not accept the combination, which is why the model is asked
            // afterwards what it really holds.
            p.optMode_Click(Mode::Detailed);
            p.optFormula_Click(formula);
            p.optFunct_Click(function);
            p.optMode_Click(mode);
            p.txtInput_KeyPress(0, OvraCalculatorCtl::kEnterKey);
          });
          const OvraCalculatorCtl& saved = author.OvraCalculatorCtl1().model();
          // A combination counts only if all three choices still stand after the clicks; otherwise
          // the file would record a different selection from the one being tried.
          if (!saved.optFunct(function).value || !saved.optFormula(formula).value ||
              !saved.optMode(mode).value)
            continue;
          // Raised before the name is built, so the files are c1.ovra, c2.ovra and so on, and none
          // overwrites another.
          ++offered;
          const QString path = dir.filePath(QString("c%1.ovra").arg(offered));
          QVERIFY(author.findChild<RecordsController*>("records")->saveTo(path));
          OvraCalculatorFrm reader(NumberLocale::frFR());
          auto* readerRecords = reader.findChild<RecordsController*>("records");
          // Without this, a complaint from the reader's own controller would not reach the check
          // of `problems` after the loops.
          readerRecords->showProblem = [this](const QString& message) { problems << message; };
          QVERIFY(readerRecords->openFile(path));
          QCOMPARE(records::shown(reader.OvraCalculatorCtl1().model()), records::shown(saved));
          QCOMPARE(reader.findChild<QPlainTextEdit*>("tMessages")->toPlainText(),
                   author.findChild<QPlainTextEdit*>("tMessages")->toPlainText());
        }
    // Guards the skipping above: if the panel began to turn down more combinations, the loops
    // would still pass, having tested less.
    QCOMPARE(offered, 17);  // of the 24 selections; the others the window does not offer
    QVERIFY(problems.isEmpty());
  }

  void aBadFileIsRefusedWithItsReasonAndTheWindowStaysAsItWas_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // A file that opens as it stands; the rows below spoil it in one respect each, so that the
    // reason given can be traced to that change.
    const QByteArray good = R"({"format": "ovra-calculation", "version": 1, "selection":
        {"function": "flow-rate", "formula": "prandtl-colebrook", "mode": "simple"},
        "given": {"diameter": 400, "roughness": 0.5, "slope": 3, "filling": 60}})";
    QTest::newRow("truncated") << good.left(good.size() / 2) << reasonStart(RecordText::Truncated);
    QTest::newRow("not JSON") << QByteArray("pipe 400 mm") << reasonStart(RecordText::NotJson);
    QTest::newRow("newer version") << QByteArray(good).replace("\"version\": 1", "\"version\": 7")
                                   << reasonStart(RecordText::NewerVersion);
    // "400" occurs once in the text, as the diameter, so the replacement turns just that number
    // into a string.
    QTest::newRow("value not a number")
        << QByteArray(good).replace("400", "\"400 mm\"") << reasonStart(RecordText::ValueNotNumber);
    // The JSON itself stays valid: 4,194,304 spaces follow it, so only the size can be the reason.
    QTest::newRow("huge") << good + QByteArray(1 << 22, ' ') << reasonStart(RecordText::TooLarge);
    // 5000 nested arrays take only 10,000 bytes, so the file is refused for its depth and not for
    // its size.
    QTest::newRow("deeply nested")
        << QByteArray(good).replace("400", QByteArray(5000, '[') + QByteArray(5000, ']'))
        << reasonStart(RecordText::TooDeep);
    // At 1,048,576 characters the size of the whole file is the reason reported, not the length of
    // the string. The next row's 8000 characters pass the size check and meet the string limit.
    QTest::newRow("megabyte string") << QByteArray(good).replace("simple", QByteArray(1 << 20, 's'))
                                     << reasonStart(RecordText::TooLarge);
    QTest::newRow("long string") << QByteArray(good).replace("simple", QByteArray(8000, 's'))
                                 << reasonStart(RecordText::StringTooLong);
    // Both names are known by themselves; it is the pair that the window does not offer.
    QTest::newRow("not offered") << QByteArray(good)
                                        .replace("prandtl-colebrook", "manning-strickler")
                                        .replace("flow-rate", "critical-slope")
                                 << reasonStart(RecordText::SelectionNotOffered);
  }

  void aBadFileIsRefusedWithItsReasonAndTheWindowStaysAsItWas() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.ovra");
    writeFile(path, bytes);
    // An unsaved edit that differs from the 400 in the files: had any part of a refused file been
    // taken over, the comparisons below would show it.
    calc->type(0, "250");
    const auto before = records::shown(calc->model());
    const QString title = calc->window().windowTitle();
    QVERIFY(!records()->openFile(path));
    QCOMPARE(problems.size(), 1);
    // The first line of the message names the file without its folder; the reason starts on the
    // second line, which section('\n', 1) picks out.
    QVERIFY2(problems[0].startsWith(qText(formatText(text(RecordText::OpenFailed), {"bad.ovra"}))),
             qPrintable(problems[0]));
    QVERIFY2(problems[0].section('\n', 1).startsWith(reason), qPrintable(problems[0]));
    QCOMPARE(records::shown(calc->model()), before);
    QCOMPARE(calc->input(0)->text(), QString("250"));
    QCOMPARE(calc->window().windowTitle(), title);
  }

  void anUnreadableFileIsRefusedWithTheSystemsReason() {
    QVERIFY(!records()->openFile("/nonexistent/pipe.ovra"));
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems[0].contains(reasonStart(RecordText::Unreadable)), qPrintable(problems[0]));
  }

  void aFailedSaveLeavesTheOldFileAndSaysWhy() {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.ovra");
    writeFile(path, QByteArray(4096, 'x'));  // larger than the size limit below
    const QString old = fileText(path);

    // A full disk: the temporary file cannot grow beyond 100 bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write beyond the limit returns an error instead of ending the
    // process.
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    rlimit full = normal;
    // Only the soft limit is lowered; the hard one stays, so the process may raise it again
    // without privileges.
    full.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = records()->saveTo(path);
    // Restored before anything is checked, because a failing QVERIFY returns at once and would
    // leave the limit on for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &normal);
    QVERIFY(!saved);
    QCOMPARE(fileText(path), old);
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems[0].startsWith("old.ovra could not be saved: "), qPrintable(problems[0]));
    QVERIFY2(problems[0].endsWith("\nThe existing file is unchanged."), qPrintable(problems[0]));
    // The old file stands alone in the folder: the failed save has left no temporary file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.ovra"});
    problems.clear();

    // A device in place of a file: the rename would replace it.
    QVERIFY(!records()->saveTo("/dev/full"));
    // The device node must still be there and still not be a regular file, which shows that no
    // rename took its place.
    QVERIFY(QFileInfo("/dev/full").exists() && !QFileInfo("/dev/full").isFile());
    QVERIFY2(problems.value(0).contains(named(RecordText::NotAFile)),
             qPrintable(problems.value(0)));
    problems.clear();

    // A folder that is not there.
    QVERIFY(!records()->saveTo(dir.filePath("missing/pipe.ovra")));
    QCOMPARE(problems.size(), 1);
    problems.clear();

    // A read-only folder; the superuser writes there anyway.
    if (geteuid() == 0) QSKIP("a read-only folder does not stop the superuser");
    // This case comes last because QSKIP ends the test, and the cases above should run for the
    // superuser too.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool savedReadOnly = records()->saveTo(path);
    // Write permission comes back before the checks, so the temporary folder can be removed even
    // if one of them fails.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!savedReadOnly);
    QCOMPARE(fileText(path), old);
    QCOMPARE(problems.size(), 1);
  }

  // The panel keeps a sewer type of 2, which no file could keep.
  void aSewerTypeOtherThanZeroOrOneIsAFailedSaveThatKeepsTheOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.ovra");
    writeFile(path, "old");
    calc->window().OvraCalculatorCtl1().apply([](OvraCalculatorCtl& p) {
      p.optMode_Click(1);
      p.optFunct_Click(5);
      // The row is found by its field and not by a fixed number, so the test holds wherever the
      // selection puts the sewer type.
      for (int i = 0; i < OvraCalculatorCtl::kInputRows; ++i)
        if (p.txtInput(i).fieldId == fieldId(Field::SewageType)) p.typeInput(i, "2");
    });
    QVERIFY(!records()->saveTo(path));
    QCOMPARE(fileText(path), QString("old"));
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems[0].startsWith("old.ovra could not be saved: “Sewer type"),
             qPrintable(problems[0]));
    QVERIFY2(problems[0].contains("0 or 1"), qPrintable(problems[0]));
    QVERIFY2(problems[0].endsWith("\nThe existing file is unchanged."), qPrintable(problems[0]));
  }

  void copyResultsPutsTheRowsOnTheClipboardAsTextAndHtml() {
    calc->type(2, "1");
    calc->pressEnter(2);
    // Sent as keys to the window rather than by triggering the action, so the shortcut is tested
    // as well; this needs the active window that init() waited for.
    QTest::keyClick(&calc->window(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    const QStringList rows = data->text().split('\n');
    // Each value row is caption, value and unit, separated by tabs. Values are copied as the boxes
    // show them, so 35.0 and 0.50 keep their trailing zeros.
    QCOMPARE(
        rows.mid(0, 12),
        (QStringList{"Function\tFlow rate", "Formula\tPrandtl-Colebrook", "Mode\tSimple", "",
                     "Inputs", "Inside diameter (mm)\t300\tmm", "Operating roughness (mm)\t0.5\tmm",
                     "Slope J (mm/m)\t1\tmm/m", "Filling ratio h/D (%)\t100\t%", "Results",
                     "Flow rate (l/s)\t35.0\tl/s", "Flow velocity (m/s)\t0.50\tm/s"}));
    QCOMPARE(rows.value(13), QString("Messages"));
    QVERIFY(data->hasHtml());
    const QString html = data->html();
    QVERIFY2(
        html.contains("<tr><td>Flow rate (l/s)</td><td align=\"right\">35.0</td><td>l/s</td></tr>"),
        qPrintable(html));
    QVERIFY2(
        html.contains("<tr><td>Slope J (mm/m)</td><td align=\"right\">1</td><td>mm/m</td></tr>"),
        qPrintable(html));
  }

  // pdftotext lays the page out as text; each value the window shows is on it.
  void theExportedPdfHoldsTheValuesTheWindowShows() {
    calc->type(0, "400");
    calc->type(2, "3.5");
    calc->type(3, "60");
    calc->pressEnter(3);
    QTemporaryDir dir;
    const QString saved = dir.filePath("Sewer 12.ovra");
    // Saved before the export, so the calculation has a file name for the report to print.
    QVERIFY(records()->saveTo(saved));
    // Kept for the docs' picture; one per language, as the languages run side by side.
    const QString pdf = QDir::current().filePath(
        QStringLiteral("report-%1.pdf").arg(qText(languageInfo(displayLanguage()).iso639)));
    QVERIFY(records()->exportPdfTo(pdf));
    QVERIFY(problems.isEmpty());
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", pdf, "-"});
    // Also false when the program could not be started, hence the package named in the message.
    QVERIFY2(pdftotext.waitForFinished(), "pdftotext (poppler-utils) did not run");
    QString page = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // A font may draw "fi", "fl" or "ff" as one ligature, which pdftotext can return as a single
    // character; spelled out again, words holding them match the window's text.
    page.replace(QChar(0xFB01), "fi").replace(QChar(0xFB02), "fl").replace(QChar(0xFB00), "ff");
    // pdftotext ends each page with a form feed, so one form feed means one page.
    QVERIFY2(page.count('\f') == 1, "the report is one page");
    QStringList expected = {qText(getText(50)), "Sewer 12.ovra"};
    // Rows the current selection does not use are hidden, and the report is not expected to hold
    // them.
    for (int row = 0; row < OvraCalculatorCtl::kInputRows; ++row)
      if (calc->input(row)->isVisible()) expected << calc->input(row)->text();
    for (int row = 0; row < OvraCalculatorCtl::kOutputRows; ++row)
      if (calc->output(row)->isVisible()) expected << calc->output(row)->text();
    // Only the start of each message is looked for, because a long one may be wrapped and a line
    // break would spoil the match.
    for (const QString& line : calc->messages()->toPlainText().split('\n', Qt::SkipEmptyParts))
      expected << line.left(40);
    // The section's figures and the curves' legend, drawn below the values.
    const curves::PipePicture picture = curves::pipePicture(calc->model());
    QVERIFY(!picture.labels.empty());
    // simplified() turns a no-break space between number and unit into the plain space looked for
    // on the page.
    for (const curves::SectionLabel& label : picture.labels)
      expected << qText(label.value).simplified();
    expected << qText(picture.largestFlowLegend).left(20);
    for (const QString& part : expected)
      QVERIFY2(page.contains(part), qPrintable(part + " not in:\n" + page));
  }

  void aPdfThatCannotBeWrittenSaysWhy() {
    QVERIFY(!records()->exportPdfTo("/nonexistent/report.pdf"));
    QCOMPARE(problems.size(), 1);
    QVERIFY(problems[0].contains("report.pdf"));
  }

  // German has a translation of its own; every other language reads the English one.
  void theTechnicalReferenceShowsItsTranslationWithItsFigure() {
    action("actionTechnicalReference")->trigger();
    auto* reference = calc->window().findChild<QTextBrowser*>("technicalReference");
    QVERIFY(reference != nullptr);
    // The test runs under different display languages, so the expected title and figure follow the
    // current one.
    const bool german = displayLanguage() == Language::German;
    QVERIFY(reference->toPlainText().startsWith(german
                                                    ? "Hydraulikrechner Marlith: Technische"
                                                    : "Hydraulic calculator Marlith: technical"));
    // Resolved against the page's own address, as the browser does with a relative image link.
    const QUrl figure = reference->source().resolved(
        QUrl(german ? "technical-reference-section.de.png" : "technical-reference-section.png"));
    // The document may hold the figure as a decoded image or as raw bytes, so either one counts as
    // found.
    const QVariant image = reference->document()->resource(QTextDocument::ImageResource, figure);
    QVERIFY2(!image.value<QImage>().isNull() || !image.toByteArray().isEmpty(),
             qPrintable(figure.toString()));
    reference->window()->close();
  }

  void theUserGuideShowsTheHowToAndAboutNamesVersionLicenceAndLibraries() {
    action("actionUserGuide")->trigger();
    auto* guide = calc->window().findChild<QTextBrowser*>("userGuide");
    QVERIFY(guide != nullptr);
    QVERIFY(guide->toPlainText().contains("How to use"));
    guide->window()->close();
    const QString about = RecordsController::aboutText();
    // OVRA_VERSION must be a string literal, since it is joined to "Version " at compile time.
    // qVersion() gives the Qt library loaded at run time, which can differ from the one built
    // against.
    for (const QString& part : {QString("Version " OVRA_VERSION), QString("GPL-3.0-or-later"),
                                QString("Qt ") + qVersion(), QString("nlohmann/json")})
      QVERIFY2(about.contains(part), qPrintable(about));
  }

 private:
  // Found by object name at each call, since init() gives every test a new window; null if the
  // name changes.
  RecordsController* records() const {
    return calc->window().findChild<RecordsController*>("records");
  }
  QAction* action(const char* name) const { return calc->window().findChild<QAction*>(name); }

  // Empty until init() and again after cleanup(), so the window exists only while a test runs and
  // is gone before the application object.
  std::optional<CalculatorWindow> calc;
  QStringList problems;
};

}  // namespace
}  // namespace ovra::uitest

// Recent files go to a settings folder of the test's own.
int main(int argc, char** argv) {
  // Declared before the application, so the folder is removed only after the application has been
  // destroyed.
  QTemporaryDir settings;
  // Set before any settings are opened, because Qt works out the settings folder once and keeps
  // it.
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  QApplication app(argc, argv);
  ovra::uitest::RecordsWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "records_window_test.moc"
