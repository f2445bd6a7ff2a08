// The report as pdftotext reads it: one page when the values leave room for the figures, a
// second page for them rather than a thumbnail when detailed mode has many messages; every
// label of the figures whole and searchable (no ligature glyphs); ISO 8601 dates with the
// time zone; a footer with the program's version, the file and the page on every page; the
// optional details at the report's head, kept in the calculation file.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "app/records_controller.h"
#include "app/report_fields.h"
#include "curves/pipe_picture.h"
#include "records/calculation.h"
#include "texts/pane_texts.h"
#include "window_fixture.h"

namespace ovra::uitest {
namespace {

QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class ReportPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    calc.emplace();
    QVERIFY(QTest::qWaitForWindowActive(&calc->window()));
    records()->showProblem = [](const QString& message) { QFAIL(qPrintable(message)); };
  }
  void cleanup() { calc.reset(); }

  void aReportWithManyMessagesPutsTheFiguresOnASecondPage() {
    // A small, rough pipe barely filled: five warnings and recommendations.
    calc->click("optMode_1");
    calc->type(0, "100");
    calc->type(1, "5");
    calc->type(2, "0.5");
    calc->type(3, "5");
    calc->pressEnter(3);
    QCOMPARE(messageLines(calc->model().tMessages().text()).size(), std::size_t(5));
    const QString page = exported("Reach 7.ovra", "detailed.pdf");
    const QStringList pages = page.split('\f', Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 2);
    for (const QString& footer : {QString("Page 1 of 2"), QString("Reach 7.ovra")})
      QVERIFY2(pages[0].contains(footer), qPrintable(footer + " not in:\n" + pages[0]));
    QVERIFY(pages[1].contains("Page 2 of 2"));
    checkFiguresWhole(pages[1]);
  }

  void aSimpleReportStaysOnOnePage() {
    calc->type(0, "400");
    calc->type(2, "3.5");
    calc->type(3, "60");
    calc->pressEnter(3);
    const QString page = exported("Sewer 12.ovra", "simple.pdf");
    QCOMPARE(page.count('\f'), 1);
    QVERIFY2(page.contains("ovra-calculator " OVRA_VERSION), qPrintable(page));
    QVERIFY(page.contains("Page 1 of 1"));
    QVERIFY2(page.contains(QRegularExpression(R"(\d{4}-\d\d-\d\dT\d\d:\d\d[+-]\d\d:\d\d)")),
             qPrintable(page));
    checkFiguresWhole(page);
  }

  // The details reach the report's head and the file, and come back when it is opened.
  void theReportDetailsArePrintedAndKeptInTheFile() {
    QMenu* file = calc->window().menu(MenuText::File);
    const QList<QAction*> entries = file->actions();
    const auto details = entries.indexOf(calc->find<QAction>("actionReportDetails"));
    QVERIFY(details >= 0 && details + 1 == entries.indexOf(calc->find<QAction>("actionPrint")));
    setReportFields(calc->window(), {"Ringstraße", "MH 12 – MH 13", "J. Novák", "B"});
    const QString page = exported("Ring.ovra", "details.pdf").simplified();
    for (const char* shown : {"Project Ringstraße", "Reach or manhole MH 12 – MH 13",
                              "Engineer J. Novák", "Revision B"})
      QVERIFY2(page.contains(QString::fromUtf8(shown)), qPrintable(page));
    setReportFields(calc->window(), {});
    QVERIFY(records()->openFile(dir.filePath("Ring.ovra")));
    QCOMPARE(reportFieldsOf(calc->window()),
             (records::ReportFields{"Ringstraße", "MH 12 – MH 13", "J. Novák", "B"}));
  }

 private:
  // The figures' labels, the legend and the title lines, each whole, and the text free of
  // ligature glyphs (U+FB00 to U+FB06), so that a search finds "filling".
  void checkFiguresWhole(const QString& page) const {
    for (char16_t ligature = 0xFB00; ligature <= 0xFB06; ++ligature)
      QVERIFY2(!page.contains(QChar(ligature)), "a ligature glyph in the text");
    QVERIFY(page.contains("filling"));
    const curves::PipePicture picture = curves::pipePicture(calc->model());
    QStringList expected;
    for (const curves::SectionLabel& label : picture.labels)
      expected << qs(label.symbol) << qs(label.name) << qs(label.value).simplified();
    expected << qs(text(PaneText::NameFlowRate)) + " Q" << qs(text(PaneText::NameVelocity)) + " v"
             << qs(picture.largestFlowLegend);
    for (const QString& word : qs(picture.curvesTitle).split(' ')) expected << word;
    const QString flat = page.simplified();
    for (const QString& part : expected)
      QVERIFY2(flat.contains(part), qPrintable(part + " not whole in:\n" + page));
  }

  // Saves the calculation under `name`, so the footer names it, then exports the PDF.
  QString exported(const QString& name, const QString& pdfName) {
    const QString saved = dir.filePath(name);
    if (!records()->saveTo(saved)) return {};
    const QString pdf = dir.filePath(pdfName);
    if (!records()->exportPdfTo(pdf)) return {};
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", pdf, "-"});
    if (!pdftotext.waitForFinished()) qFatal("pdftotext (poppler-utils) did not run");
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
  }

  RecordsController* records() const {
    return calc->window().findChild<RecordsController*>("records");
  }

  QTemporaryDir dir;
  std::optional<CalculatorWindow> calc;
};

}  // namespace
}  // namespace ovra::uitest

int main(int argc, char** argv) {
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  QApplication app(argc, argv);
  ovra::uitest::ReportPagesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "report_pages_test.moc"
