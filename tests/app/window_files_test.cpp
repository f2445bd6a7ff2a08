// The window's files as a desktop user meets them: the save dialogs' questions before a file
// is replaced, printing to a PDF file on a full disk, and unsaved changes when the window
// closes or another calculation takes its place.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include "app/records_controller.h"
#include "dialog_script.h"
#include "records/calculation.h"
#include "tests/records/records_test_support.h"
#include "texts/record_texts.h"
#include "texts/texts.h"
#include "window_fixture.h"

namespace ovra::uitest {
namespace {

using namespace std::chrono_literals;

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Types `name` into a file dialog's name box and presses its Save button.
std::function<void(QFileDialog*)> typeAndAccept(const QString& name) {
  return [name](QFileDialog* dialog) {
    auto* nameBox = dialog->findChild<QLineEdit*>("fileNameEdit");
    nameBox->setFocus(Qt::OtherFocusReason);  // where the user types
    nameBox->setText(name);
    QMetaObject::invokeMethod(dialog, "accept");  // the Save button
  };
}

// A full disk: no file may grow beyond `bytes` until the object goes.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &normal_);
    rlimit full = normal_;
    full.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &normal_); }

 private:
  rlimit normal_{};
};

class WindowFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    calc.emplace();
    QVERIFY(QTest::qWaitForWindowActive(&calc->window()));
    records()->showProblem = [this](const QString& message) { problems << message; };
    problems.clear();
  }
  void cleanup() { calc.reset(); }

  void theSaveDialogsAskBeforeReplacingTheFileTheirSuffixNames_data() {
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("start");  // of the file written
    QTest::newRow("Save As") << "actionSaveAs"
                             << ".ovra" << QByteArray("{");
    QTest::newRow("Export PDF") << "actionExportPdf"
                                << ".pdf" << QByteArray("%PDF");
  }
  void theSaveDialogsAskBeforeReplacingTheFileTheirSuffixNames() {
    QFETCH(QString, actionName);
    QFETCH(QString, suffix);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    const QString path = dir.filePath("pipe" + suffix);
    writeFile(path, "the old file");

    DialogScript keep;
    keep.expect<QFileDialog>(typeAndAccept(dir.filePath("pipe")));
    keep.expectMessageBox(QMessageBox::No);
    keep.expect<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    action(actionName)->trigger();
    QVERIFY2(keep.finished(), "the dialog did not ask before replacing the file");
    QCOMPARE(keep.shownTexts.size(), 1);
    QVERIFY2(keep.shownTexts[0].contains("pipe" + suffix), qPrintable(keep.shownTexts[0]));
    QCOMPARE(fileBytes(path), QByteArray("the old file"));

    DialogScript replace;
    replace.expect<QFileDialog>(typeAndAccept(dir.filePath("pipe")));
    replace.expectMessageBox(QMessageBox::Yes);
    action(actionName)->trigger();
    QVERIFY(replace.finished());
    QVERIFY2(fileBytes(path).startsWith(start), fileBytes(path).left(40).constData());

    DialogScript fresh;  // a new name gets the suffix without a question
    fresh.expect<QFileDialog>(typeAndAccept(dir.filePath("reach 2")));
    action(actionName)->trigger();
    QVERIFY(fresh.finished());
    QVERIFY(fileBytes(dir.filePath("reach 2" + suffix)).startsWith(start));
    QVERIFY(problems.isEmpty());
  }

  // The name typed is a device: refused as such, and no "full.ovra" beside it.
  void aDeviceTypedInTheDialogIsRefusedAndGetsNoSuffix_data() {
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("Save As") << "actionSaveAs"
                             << ".ovra";
    QTest::newRow("Export PDF") << "actionExportPdf"
                                << ".pdf";
  }
  void aDeviceTypedInTheDialogIsRefusedAndGetsNoSuffix() {
    QFETCH(QString, actionName);
    QFETCH(QString, suffix);
    DialogScript script;
    script.expect<QFileDialog>(typeAndAccept("/dev/full"));
    script.expectMessageBox(QMessageBox::Yes);  // the dialog's "replace it?"
    action(actionName)->trigger();
    const bool suffixed = QFileInfo::exists("/dev/full" + suffix);
    QFile::remove("/dev/full" + suffix);  // the superuser may write there
    QVERIFY(script.finished());
    QVERIFY(!suffixed);
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems[0].contains(qText(text(RecordText::NotAFile))), qPrintable(problems[0]));
  }

  void printingToAPdfFileOnAFullDiskKeepsTheOldFileAndSaysSo() {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    const QByteArray old = "%PDF-1.4 the old report" + QByteArray(8000, 'x');
    writeFile(path, old);
    DialogScript script;
    printToFile(script, path);
    {
      const FullDisk full(4096);
      action("actionPrint")->trigger();
    }
    QVERIFY(script.finished());
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems[0].contains("report.pdf"), qPrintable(problems[0]));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.pdf"});

    DialogScript again;
    printToFile(again, path);
    action("actionPrint")->trigger();
    QVERIFY(again.finished());
    QVERIFY(fileBytes(path).startsWith("%PDF"));
    QVERIFY(fileBytes(path) != old);
  }

  // What the user answers when unsaved changes would be lost by closing the window.
  void closingWithUnsavedChangesAsksFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("savedDiameter");
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false << "400";
    QTest::newRow("Discard") << int(QMessageBox::Discard) << true << "400";
    QTest::newRow("Save") << int(QMessageBox::Save) << true << "500";
  }
  void closingWithUnsavedChangesAsksFirst() {
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(QString, savedDiameter);
    QTemporaryDir dir;
    const QString path = savedAndChanged(dir);
    DialogScript script;
    script.expectMessageBox(QMessageBox::StandardButton(answer));
    calc->window().close();
    QVERIFY2(script.finished(), "the window closed without asking");
    QVERIFY2(script.shownTexts.value(0).contains("pipe.ovra"), qPrintable(script.shownTexts[0]));
    QCOMPARE(calc->window().isVisible(), !closes);
    QCOMPARE(savedInput(path, 0), savedDiameter);
    QVERIFY(problems.isEmpty());
  }

  // The report's details are kept in the calculation file, so editing them is a change too.
  void editedReportDetailsAreAskedAboutToo() {
    QTemporaryDir dir;
    QVERIFY(records()->saveTo(dir.filePath("pipe.ovra")));
    DialogScript edit;
    edit.expect<QDialog>([](QDialog* dialog) {
      dialog->findChild<QLineEdit*>("reportProject")->setText("Sewer 12");
      dialog->accept();
    });
    action("actionReportDetails")->trigger();
    QVERIFY(edit.finished());
    QVERIFY(calc->window().isWindowModified());
    DialogScript ask;
    ask.expectMessageBox(QMessageBox::Cancel);
    calc->window().close();
    QVERIFY(ask.finished());
    QVERIFY(calc->window().isVisible());
  }

  void closingWithNothingUnsavedAsksNothing() {
    QTemporaryDir dir;
    QVERIFY(records()->saveTo(dir.filePath("pipe.ovra")));
    calc->window().close();
    QVERIFY(!calc->window().isVisible());
  }

  // Cancel keeps the changed calculation on screen, whichever entry would replace it.
  void openingAnotherOrANewCalculationAsksFirst_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("New") << "actionNew";
    QTest::newRow("Open") << "actionOpen";
    QTest::newRow("a recent file") << "recent";
  }
  void openingAnotherOrANewCalculationAsksFirst() {
    QFETCH(QString, entry);
    QTemporaryDir dir;
    savedAndChanged(dir);
    DialogScript script;
    script.expectMessageBox(QMessageBox::Cancel);
    if (entry == "recent") {
      auto* recent = calc->window().findChild<QMenu*>("menuRecentFiles");
      emit recent->aboutToShow();
      recent->actions().value(0)->trigger();
    } else {
      action(entry)->trigger();
    }
    QVERIFY2(script.finished(), "the calculation was set aside without asking");
    QCOMPARE(calc->input(0)->text(), QString("500"));
    QVERIFY(calc->window().isWindowModified());
  }

  void newStartsAsAtStartUpAndQuitClosesTheWindow() {
    const OvraCalculatorCtl started = records::startedPanel(NumberLocale::enUS());
    QTemporaryDir dir;
    QVERIFY(records()->saveTo(dir.filePath("pipe.ovra")));
    calc->click("optFunct_2");
    calc->type(0, "777");
    QCOMPARE(action("actionNew")->shortcut(), QKeySequence("Ctrl+N"));
    QCOMPARE(action("actionQuit")->shortcut(), QKeySequence("Ctrl+Q"));
    DialogScript discard;
    discard.expectMessageBox(QMessageBox::Discard);
    QTest::keyClick(&calc->window(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(discard.finished());
    QCOMPARE(records::shown(calc->model()), records::shown(started));
    QCOMPARE(calc->messages()->toPlainText(), QString::fromStdString(started.tMessages().text()));
    QCOMPARE(calc->window().windowTitle(), qText(getText(50)));
    QVERIFY(records()->currentFile().isEmpty());
    calc->window().activateWindow();  // the offscreen platform does not, once the box is gone
    QVERIFY(QTest::qWaitForWindowActive(&calc->window()));
    QTest::keyClick(&calc->window(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!calc->window().isVisible());
  }

  // A named pipe would block the reader until a writer comes; a writer comes after a few
  // seconds here, so a window that waits for it shows in the time taken, not as a hang.
  void openingANamedPipeIsRefusedAtOnce() {
    QTemporaryDir dir;
    const QByteArray fifo = dir.filePath("pipe.ovra").toLocal8Bit();
    QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
    std::atomic<bool> done{false};
    std::thread writer([&] {
      for (int i = 0; i < 300 && !done; ++i) std::this_thread::sleep_for(10ms);
      const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    });
    calc->type(0, "250");
    QElapsedTimer clock;
    clock.start();
    const bool opened = records()->openFile(QString::fromLocal8Bit(fifo));
    const qint64 took = clock.elapsed();
    done = true;
    writer.join();
    QVERIFY(!opened);
    QVERIFY2(took < 1000, qPrintable(QString("the window waited %1 ms").arg(took)));
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems[0].contains(qText(text(RecordText::NotAFile))), qPrintable(problems[0]));
    QCOMPARE(calc->input(0)->text(), QString("250"));
  }

 private:
  // A calculation saved as pipe.ovra with a diameter of 400 mm, then changed to 500 mm.
  QString savedAndChanged(const QTemporaryDir& dir) {
    const QString path = dir.filePath("pipe.ovra");
    calc->type(0, "400");
    calc->pressEnter(0);
    if (!records()->saveTo(path)) qFatal("cannot save %s", qPrintable(path));
    calc->type(0, "500");
    calc->pressEnter(0);
    if (!calc->window().isWindowModified()) qFatal("the change is not marked");
    return path;
  }
  // The text of input box `row` in the calculation file at `path`, as a fresh window opens it.
  static QString savedInput(const QString& path, int row) {
    OvraCalculatorFrm reader(NumberLocale::enUS());
    if (!reader.findChild<RecordsController*>("records")->openFile(path)) return {};
    return reader.findChild<QLineEdit*>(QString("txtInput_%1").arg(row))->text();
  }
  // Chooses "Print to File (PDF)" in the print dialog, with `path` as the file.
  static void printToFile(DialogScript& script, const QString& path) {
    script.expect<QPrintDialog>([path](QPrintDialog* dialog) {
      auto* printers = dialog->findChild<QComboBox*>("printers");
      printers->setCurrentIndex(printers->count() - 1);  // "Print to File (PDF)" comes last
      dialog->findChild<QLineEdit*>("filename")->setText(path);
      QMetaObject::invokeMethod(dialog, "accept");  // the Print button
    });
  }

  RecordsController* records() const {
    return calc->window().findChild<RecordsController*>("records");
  }
  QAction* action(const QString& name) const {
    auto* found = calc->window().findChild<QAction*>(name);
    if (found == nullptr) qFatal("no action %s", qPrintable(name));
    return found;
  }

  std::optional<CalculatorWindow> calc;
  QStringList problems;
};

}  // namespace
}  // namespace ovra::uitest

// Recent files go to a settings folder of the test's own.
int main(int argc, char** argv) {
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  QApplication app(argc, argv);
  ovra::uitest::WindowFilesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_files_test.moc"
