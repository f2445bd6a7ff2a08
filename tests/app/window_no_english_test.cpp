// Nothing English in a window started in another language (LANGUAGE): no caption, row label,
// tooltip, message or menu title shows an English text, or a fixed part of one, that the
// display language writes differently. Run across every layout and the kinds of failed run.

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <optional>
#include <vector>

#include "app_tests.h"
#include "texts/catalogue.h"
#include "texts/named_text.h"
#include "texts/texts.h"
#include "window_fixture.h"

namespace ovra::uitest {
namespace {

constexpr int kShortestFragment = 6;  // shorter pieces ("mm", "l/s") are units, not English

// The fixed pieces of the English texts (whole catalogue texts, and the parts between the
// placeholders of named texts) that the display language's text of the same id lacks: the
// French "Simple" and the Dutch "Diameter" are theirs as well.
std::vector<QString> englishFragments() {
  std::vector<QString> fragments;
  const auto add = [&](std::string_view english, std::string_view translated) {
    const QString text = QString::fromUtf8(english.data(), qsizetype(english.size()));
    const QString own = QString::fromUtf8(translated.data(), qsizetype(translated.size()));
    for (const QString& piece : text.split(QRegularExpression("\\{\\d\\}")))
      if (piece.trimmed().size() >= kShortestFragment && !own.contains(piece.trimmed()))
        fragments.push_back(piece.trimmed());
  };
  const std::int16_t code = languageInfo(displayLanguage()).code;
  for (std::int32_t id = 1; id <= 302; ++id) {
    const auto english = findCatalogueText(9000 + id);
    const auto translated = findCatalogueText(code * 1000 + id);
    if (english && translated) add(*english, *translated);
  }
  for (const NamedTextArea& area : namedTextAreas())
    for (const NamedText& text : area.texts)
      add(inLanguage(text, Language::English), inLanguage(text, displayLanguage()));
  return fragments;
}

class WindowNoEnglishTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(displayLanguage() != Language::English || qgetenv("LANGUAGE").startsWith("en"),
             "run with LANGUAGE set to another language");
    calc.emplace();
    QVERIFY(QTest::qWaitForWindowActive(&calc->window()));
    fragments = englishFragments();
    QVERIFY(!fragments.empty());
  }
  void cleanupTestCase() { calc.reset(); }

  void noLayoutShowsEnglish() {
    for (const char* mode : {"optMode_1", "optMode_0"})
      for (const char* formula : {"optFormula_0", "optFormula_1"})
        for (int function = 0; function < OvraCalculatorCtl::kFunctionCount; ++function) {
          calc->click(mode);
          calc->click(formula);
          calc->click(QString("optFunct_%1").arg(function));
          checkShownTexts();
          if (QTest::currentTestFailed()) return;
        }
  }

  void noFailedRunShowsEnglish() {
    calc->click("optMode_1");
    calc->click("optFormula_0");
    calc->click("optFunct_0");
    for (const auto& [row, typed] : std::vector<std::pair<int, QString>>{
             {0, ""}, {0, "abc"}, {0, "1E999"}, {3, "0"}, {4, "1E300"}, {2, "500"}}) {
      calc->type(row, typed);
      calc->pressEnter(row);
      QVERIFY(calc->model().lastRunFailed());
      checkShownTexts();
      calc->type(row, "1");  // a box at fault again, in case the next row needs it valid
    }
  }

 private:
  void checkShownTexts() const {
    QStringList shown{calc->window().windowTitle()};
    for (const QMenu* menu : calc->window().menuBar()->findChildren<QMenu*>())
      shown << menu->title();
    for (const QLabel* label : calc->window().findChildren<QLabel*>())
      if (label->isVisible()) shown << label->text();
    for (const QLineEdit* box : calc->window().findChildren<QLineEdit*>())
      if (box->isVisible()) shown << box->toolTip();
    shown << calc->messages()->toPlainText();
    for (const QString& text : shown)
      for (const QString& english : fragments)
        QVERIFY2(!text.contains(english),
                 qPrintable(QString("\"%1\" shows \"%2\"").arg(text, english)));
  }

  std::optional<CalculatorWindow> calc;
  std::vector<QString> fragments;
};

}  // namespace

int runWindowNoEnglishTests(int argc, char** argv) {
  WindowNoEnglishTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace ovra::uitest

#include "window_no_english_test.moc"
