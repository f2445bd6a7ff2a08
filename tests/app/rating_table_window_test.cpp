// Tools ▸ "Rating table…" on the window's panel: its saved CSV is, row for row, what
// `ovra-calc batch` writes for the same values; failed rows keep their message; bad ranges
// are refused with a reason; the table goes to the clipboard as text and HTML.

#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cctype>
#include <csignal>
#include <functional>
#include <memory>

#include "app/OvraCalculatorFrm.h"
#include "app/mnemonics.h"
#include "app/panel_view.h"
#include "app/rating_table_dialog.h"
#include "app_tests.h"

namespace ovra::uitest {
namespace {

using Clicks = std::function<void(OvraCalculatorCtl&)>;

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The input columns of a saved table: the first `columns` fields of every line. They are
// names and numbers, never quoted.
QByteArray inputColumns(const QByteArray& csv, int columns) {
  QByteArray out;
  for (const QByteArray& line : csv.split('\n')) {
    if (line.isEmpty()) continue;
    out += line.split(',').mid(0, columns).join(',') + '\n';
  }
  return out;
}

// A saved line with a decimal point for every decimal comma inside its quoted message: a
// failed run's message writes its numbers in the regional format of the program that ran it,
// German in this window and the command line's own in the batch.
[[maybe_unused]] QByteArray withPointDecimalsInTheMessage(QByteArray line) {
  const qsizetype quote = line.indexOf('"');
  if (quote < 0) return line;
  for (qsizetype i = quote + 1; i + 1 < line.size(); ++i)
    if (line[i] == ',' && std::isdigit(static_cast<unsigned char>(line[i - 1])) &&
        std::isdigit(static_cast<unsigned char>(line[i + 1])))
      line[i] = '.';
  // A message quoted only for its decimal commas needs no quotes once they are points.
  const QByteArray message = line.mid(quote + 1, line.size() - quote - 2);
  if (line.endsWith('"') && !message.contains(',') && !message.contains('"'))
    return line.left(quote) + message;
  return line;
}

class RatingTableWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window = std::make_unique<OvraCalculatorFrm>(NumberLocale::deDE());
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }
  void cleanup() { window.reset(); }

  void theSavedTableIsWhatTheBatchWritesForTheSameValues_data() {
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<QString>("varied");  // the varied value's column caption
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("step");
    QTest::newRow("flow rate, detailed, filling from empty to full")
        << Clicks([](OvraCalculatorCtl& p) {
             p.optMode_Click(Mode::Detailed);
             p.typeInput(2, "3,5");
             p.txtInput_KeyPress(2, OvraCalculatorCtl::kEnterKey);
           })
        << "Filling ratio h/D (%)"
        << "0"
        << "100"
        << "12,5";
    QTest::newRow("diameter, Manning-Strickler, flow rates with digit grouping")
        << Clicks([](OvraCalculatorCtl& p) {
             p.optFormula_Click(Formula::ManningStrickler);
             p.optFunct_Click(Function::Diameter);
           })
        << "Flow rate (l/s):"
        << "500"
        << "40000"
        << "2500";
    QTest::newRow("critical slope, simple, the diameter") << Clicks([](OvraCalculatorCtl& p) {
      p.optMode_Click(Mode::Detailed);
      p.optFunct_Click(Function::CriticalSlope);
      p.optMode_Click(Mode::Simple);
    }) << "Inside diameter (mm)"
                                                          << "200"
                                                          << "1.200"
                                                          << "100";
  }
  void theSavedTableIsWhatTheBatchWritesForTheSameValues() {
    QFETCH(Clicks, clicks);
    QFETCH(QString, varied);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, step);
    window->OvraCalculatorCtl1().apply(clicks);
    RatingTableDialog& dialog = open();
    auto* vary = dialog.findChild<QComboBox*>("ratingVary");
    int index = vary->findText(varied);
    if (index < 0) index = vary->findText(varied.chopped(1));  // caption without its colon
    QVERIFY2(index >= 0, qPrintable(varied));
    vary->setCurrentIndex(index);
    dialog.findChild<QLineEdit*>("ratingFrom")->setText(from);
    dialog.findChild<QLineEdit*>("ratingTo")->setText(to);
    dialog.findChild<QLineEdit*>("ratingStep")->setText(step);
    QVERIFY(dialog.calculate());
    QVERIFY(dialog.table()->rows.size() > 1);

    QTemporaryDir dir;
    const QString saved = dir.filePath("rating.csv");
    QVERIFY(dialog.saveCsv(saved));
    const QByteArray table = readAll(saved);
    const int inputs = 3 + int(dialog.table()->selection.given.size());
    QFile input(dir.filePath("input.csv"));
    QVERIFY(input.open(QIODevice::WriteOnly));
    input.write(inputColumns(table, inputs));
    input.close();

#ifndef OVRA_CALC_PROGRAM
    QSKIP("built without the command line, whose batch the saved table is compared with");
#else
    QProcess batch;
    batch.start(OVRA_CALC_PROGRAM, {"batch", input.fileName(), "-o", dir.filePath("batch.csv")});
    QVERIFY(batch.waitForFinished(60000));
    const QByteArray expected = readAll(dir.filePath("batch.csv"));
    const QList<QByteArray> ours = table.split('\n');
    const QList<QByteArray> theirs = expected.split('\n');
    QCOMPARE(ours.size(), theirs.size());
    for (qsizetype i = 0; i < ours.size(); ++i)
      QCOMPARE(withPointDecimalsInTheMessage(ours[i]), theirs[i]);
#endif
  }

  void aRowThatFailsShowsItsMessageAndTheRestGoOn() {
    RatingTableDialog& dialog = open();
    setRange(dialog, "30", "70", "10");  // the diameter, the first given value
    QVERIFY(dialog.calculate());
    const auto& rows = dialog.table()->rows;
    QCOMPARE(rows.size(), std::size_t(5));
    QVERIFY(rows[0].failed && rows[1].failed);
    QVERIFY(!rows[2].failed && !rows[4].failed);
    const QString summary = dialog.findChild<QLabel*>("ratingSummary")->text();
    QCOMPARE(summary, QString("Rows: 5, with an error: 2"));
  }

  void aRangeThatIsNoTableIsRefusedWithItsReason_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no number") << "abc"
                               << "1"
                               << "1"
                               << "From: enter a number.";
    QTest::newRow("zero step") << "1"
                               << "2"
                               << "0"
                               << "The step must be greater than zero.";
    QTest::newRow("backwards") << "2"
                               << "1"
                               << "1"
                               << "“To” must not be less than “From”.";
    QTest::newRow("too many rows") << "0"
                                   << "10000"
                                   << "1"
                                   << "Too many rows: 10.001 (at most 10.000).";
  }
  void aRangeThatIsNoTableIsRefusedWithItsReason() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, step);
    QFETCH(QString, reason);
    RatingTableDialog& dialog = open();
    setRange(dialog, from, to, step);
    QVERIFY(!dialog.calculate());
    QCOMPARE(dialog.findChild<QLabel*>("ratingSummary")->text(), reason);
    QVERIFY(!dialog.table());
  }

  // The flow rate of the diameter function, 39.8908253296806 l/s in the engine, is proposed
  // and tabulated as the panel's flow-rate box shows it; the given and the result flow rate
  // are told apart.
  void theRangeAndCellsAreShownAsThePanelShowsThem() {
    window->OvraCalculatorCtl1().apply([](OvraCalculatorCtl& p) { p.optFunct_Click(1); });
    RatingTableDialog& dialog = open();
    auto* vary = dialog.findChild<QComboBox*>("ratingVary");
    vary->setCurrentIndex(vary->findText("Flow rate (l/s)"));
    const QRegularExpression oneDecimal(R"(^\d+(,\d)?$)");
    for (const char* box : {"ratingFrom", "ratingTo", "ratingStep"}) {
      const QString shown = dialog.findChild<QLineEdit*>(box)->text();
      QVERIFY2(oneDecimal.match(shown).hasMatch(), qPrintable(QString(box) + ": " + shown));
    }
    QVERIFY(dialog.calculate());
    const QAbstractItemModel* rows = dialog.findChild<QTableView*>("ratingRows")->model();
    QCOMPARE(rows->headerData(0, Qt::Horizontal).toString(), QString("Flow rate (l/s)\n(Inputs)"));
    QCOMPARE(rows->headerData(1, Qt::Horizontal).toString(), QString("Inside diameter (mm)"));
    QCOMPARE(rows->headerData(2, Qt::Horizontal).toString(), QString("Flow rate (l/s)\n(Results)"));
    for (int row = 0; row < rows->rowCount(); ++row)
      QVERIFY(oneDecimal.match(rows->index(row, 0).data().toString()).hasMatch());
  }

  // "rating" is saved as rating.csv; an existing rating.csv is replaced only when the user
  // says so.
  void saveAsCsvAddsTheSuffixAndAsksBeforeReplacing() {
    RatingTableDialog& dialog = open();
    setRange(dialog, "300", "400", "50");
    QVERIFY(dialog.calculate());
    QTemporaryDir dir;
    QStringList asked;
    bool allow = false;
    dialog.confirmReplace = [&](const QString& path) {
      asked << path;
      return allow;
    };
    const QString csv = dir.filePath("rating.csv");
    QVERIFY(dialog.saveCsvAs(dir.filePath("rating")));
    QVERIFY(QFile::exists(csv));
    QVERIFY(asked.isEmpty());
    QFile(csv).resize(0);
    QVERIFY(!dialog.saveCsvAs(dir.filePath("rating")));
    QCOMPARE(asked, QStringList{csv});
    QCOMPARE(QFile(csv).size(), 0);  // kept
    allow = true;
    QVERIFY(dialog.saveCsvAs(dir.filePath("rating")));
    QVERIFY(QFile(csv).size() > 0);
    QVERIFY(dialog.saveCsvAs(csv));  // the file dialog has asked about this name already
    QCOMPARE(asked.size(), 2);
  }

  // Every label with a buddy and every button, Qt's own Close included, has its own key.
  void noTwoControlsShareAnAccessKey() {
    RatingTableDialog& dialog = open();
    QMap<QChar, QString> keys;
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>())
      if (label->buddy() != nullptr) texts << label->text();
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
      if (!button->text().isEmpty()) texts << button->text();  // not the table's corner
    QVERIFY(texts.size() >= 8);
    for (const QString& shown : texts) {
      const QChar key = mnemonicOf(shown);
      QVERIFY2(!key.isNull(), qPrintable(shown + " has no access key"));
      QVERIFY2(!keys.contains(key), qPrintable(shown + " and " + keys.value(key) + " share one"));
      keys.insert(key, shown);
    }
  }

  // The checked save: a short write (a full disk) and a device in place of a file.
  void aFailedSaveLeavesTheOldFileAndSaysWhy() {
    RatingTableDialog& dialog = open();
    setRange(dialog, "300", "400", "1");  // 101 rows, some kilobytes
    QVERIFY(dialog.calculate());
    QTemporaryDir dir;
    const QString path = dir.filePath("table.csv");
    {
      QFile old(path);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("old table\n");
    }
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    rlimit full = normal;
    full.rlim_cur = 100;  // the temporary file cannot grow beyond 100 bytes
    setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = dialog.saveCsv(path);
    setrlimit(RLIMIT_FSIZE, &normal);
    QVERIFY(!saved);
    QCOMPARE(readAll(path), QByteArray("old table\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"table.csv"});
    const QString said = dialog.findChild<QLabel*>("ratingSummary")->text();
    QVERIFY2(said.contains(path), qPrintable(said));

    QVERIFY(!dialog.saveCsv("/dev/full"));
    QVERIFY(QFileInfo("/dev/full").exists() && !QFileInfo("/dev/full").isFile());

    QVERIFY(dialog.saveCsv(path));
    QVERIFY(readAll(path).startsWith("function,formula,mode,"));
  }

  void theTableIsCopiedAsTextAndHtml() {
    RatingTableDialog& dialog = open();
    setRange(dialog, "300", "400", "50");
    QVERIFY(dialog.calculate());
    dialog.copyTable();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    const QStringList lines = copied->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    // The varied value first, then the results, then the other given values.
    QVERIFY2(lines[0].startsWith("Inside diameter (mm)\tFlow rate (l/s)\tFlow velocity (m/s)\t"
                                 "Operating roughness (mm)\t"),
             qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith("300\t79,8\t1,13\t0,5\t5\t100\t"), qPrintable(lines[1]));
    QVERIFY(copied->html().contains("<th>Flow rate (l/s)</th>"));
    QVERIFY(copied->html().contains("<td>79,8</td>"));
  }

 private:
  RatingTableDialog& open() {
    window->findChild<QAction*>("actionRatingTable")->trigger();
    auto* dialog = window->findChild<RatingTableDialog*>("ratingTable");
    if (dialog == nullptr) qFatal("no rating table");
    return *dialog;
  }
  static void setRange(RatingTableDialog& dialog, const QString& from, const QString& to,
                       const QString& step) {
    dialog.findChild<QLineEdit*>("ratingFrom")->setText(from);
    dialog.findChild<QLineEdit*>("ratingTo")->setText(to);
    dialog.findChild<QLineEdit*>("ratingStep")->setText(step);
  }

  std::unique_ptr<OvraCalculatorFrm> window;
};

}  // namespace

int runRatingTableWindowTests(int argc, char** argv) {
  RatingTableWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace ovra::uitest

#include "rating_table_window_test.moc"
