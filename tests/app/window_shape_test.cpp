// How the window looks: fixed size, controls at their twips geometry, system colours by
// role, the boxes' behaviour, tab order, and captions that fit their labels in every
// language.

#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "app/fitted_font.h"
#include "app/twips.h"
#include "app_tests.h"
#include "texts/catalogue.h"
#include "texts/texts.h"
#include "window_fixture.h"

// Makes Geometry known to Qt's metatype system, so that the data tables can hold it in a column
// and QFETCH can read it back. The macro specialises a Qt template, so it has to stand outside the
// ovra namespace.
Q_DECLARE_METATYPE(ovra::Geometry)

namespace ovra::uitest {
namespace {

constexpr int kLastCaptionId = 48;  // headings, options, columns and row captions: 1 to 48

// A label as a layout shows it: its size, whether bold, and the English caption.
using LabelShape = std::tuple<int, int, bool, QString>;

// Each test drives a window of its own through the fixture. Expected pixel values are worked out
// with the same twips conversion the first tests check with plain numbers, so a fault there shows
// up in those tests as well as in the geometry ones.
class WindowShapeTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls this before every test function and again before every data row, so no clicked
  // option or typed value carries over. Waiting for activation matters to the tab order test,
  // because focusWidget() needs an active window.
  void init() {
    calc.emplace();
    QVERIFY(QTest::qWaitForWindowActive(&calc->window()));
  }
  // Runs after a failed test too, so the old window is gone before init() builds the next.
  void cleanup() { calc.reset(); }

  void twipsBecomePixelsAtTheScreensDpi_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("pixels");
    // A twip is 1/1440 inch, so pixels = twips * dpi / 1440, rounded to the nearest whole pixel.
    QTest::newRow("an inch at 96 dpi") << 1440 << 96.0 << 96;
    QTest::newRow("15 twips a pixel at 96 dpi") << 15 << 96.0 << 1;
    QTest::newRow("panel width at 96 dpi") << 8435 << 96.0 << 562;
    // 8435 * 144 / 1440 = 843.5, which has to become 844. At 96 dpi the same width gives 562.33
    // and so 562.
    QTest::newRow("panel width at 144 dpi") << 8435 << 144.0 << 844;
    QTest::newRow("panel width at 192 dpi") << 8435 << 192.0 << 1125;
    QTest::newRow("half a pixel rounds up") << 8 << 90.0 << 1;
  }
  void twipsBecomePixelsAtTheScreensDpi() {
    QFETCH(int, twips);
    QFETCH(double, dpi);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPixels(twips, dpi), pixels);
  }

  // Controls that touch in twips touch in pixels: edges are rounded, not widths.
  void neighbouringRectanglesStayNeighbours() {
    // The shared edge lies at 1010 / 15 = 67.33 pixels and rounds to 67 for both rectangles.
    // QRect::right() is the last column inside the rectangle, hence the + 1 below.
    const QRect first = twipsToPixels(Geometry{0, 0, 1010, 100}, 96, 96);
    const QRect second = twipsToPixels(Geometry{1010, 0, 1010, 100}, 96, 96);
    QCOMPARE(first.right() + 1, second.left());
  }

  void theWindowCannotBeResized() {
    OvraCalculatorFrm& window = calc->window();
    const QSize size = window.size();
    QCOMPARE(window.minimumSize(), size);
    QCOMPARE(window.maximumSize(), size);
    // Qt clamps resize() to the minimum and maximum size, so the doubled size must leave the
    // window as it was.
    window.resize(size * 2);
    QCOMPARE(window.size(), size);
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
  }

  // The menu bar stands above the panel; the panel keeps the window's client extent.
  void thePanelKeepsItsExtentBelowTheMenuBar() {
    OvraCalculatorFrm& window = calc->window();
    auto* panel = calc->find<QWidget>("OvraCalculatorCtl1");
    QCOMPARE(panel->size(), twipsToPixels(OvraCalculatorFrm::kPanelGeometry, window.logicalDpiX(),
                                          window.logicalDpiY())
                                .size());
    const QPoint topLeft = panel->mapTo(&window, QPoint(0, 0));
    QCOMPARE(topLeft, QPoint(0, window.menuBar()->height()));
    // The width is only a lower bound, while the height below must match exactly: menu bar plus
    // panel, with nothing between or beneath them.
    QVERIFY(window.width() >= panel->width());
    QCOMPARE(window.height(), window.menuBar()->height() + panel->height());
  }

  void theMenuBarHasItsFiveMenusInTheDisplayLanguage() {
    const char* names[] = {"menuFile", "menuEdit", "menuView", "menuTools", "menuHelp"};
    for (const char* name : names) QVERIFY2(calc->find<QMenu>(name) != nullptr, name);
    // The literal title ties this test to an English display language; the other four menus are
    // only checked for being there.
    QCOMPARE(calc->find<QMenu>("menuFile")->title(), QString("&File"));
  }

  void controlsSitAtTheirGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Geometry>("twips");  // within the frame for the frames' controls
    QTest::newRow("function frame") << "fraFunction" << Geometry{120, 120, 3650, 1250};
    QTest::newRow("mode frame") << "fraMode" << Geometry{6125, 120, 2100, 1250};
    QTest::newRow("function heading") << "lblFunction" << Geometry{50, 50, 3550, 250};
    QTest::newRow("function option 3") << "optFunct_3" << Geometry{1850, 350, 250, 250};
    QTest::newRow("its caption") << "lblOptFunct_3" << Geometry{2125, 375, 1500, 200};
    QTest::newRow("formula caption 1") << "lblOptFormula_1" << Geometry{325, 675, 1675, 200};
    QTest::newRow("column frame") << "Shape1" << Geometry{120, 1600, 8100, 4800};
    QTest::newRow("output column") << "Shape3" << Geometry{4200, 2000, 4000, 3400};
    QTest::newRow("inputs heading") << "lInputs" << Geometry{195, 1635, 1995, 255};
    QTest::newRow("input label 0") << "lblInput_0" << Geometry{270, 2160, 2450, 400};
    // A row's pixel size follows from its rounded edges. For output box 7 at 96 dpi, left 6875
    // gives 458 and right 8075 gives 538, so the box is 80 pixels wide.
    QTest::newRow("input box 6") << "txtInput_6" << Geometry{2770, 4560, 1200, 300};
    QTest::newRow("output box 7") << "txtOutput_7" << Geometry{6875, 4960, 1200, 300};
    QTest::newRow("messages") << "tMessages" << Geometry{120, 5500, 8100, 900};
  }
  void controlsSitAtTheirGeometry() {
    QFETCH(QString, name);
    QFETCH(Geometry, twips);
    const QWidget* widget = calc->find<QWidget>(name);
    // geometry() is relative to the parent widget, which is why controls inside a frame are listed
    // with frame coordinates. Using the widget's own dpi keeps the expectation valid on any
    // screen.
    QCOMPARE(widget->geometry(),
             twipsToPixels(twips, widget->logicalDpiX(), widget->logicalDpiY()));
  }

  void coloursComeFromThePaletteByRole_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("background");  // -1: not filled, the rectangle beneath shows
    // Here -1 means the row makes no claim about the foreground, unlike the background's -1, which
    // demands that the widget is not filled.
    QTest::addColumn<int>("foreground");
    QTest::newRow("panel") << "OvraCalculatorCtl1" << int(QPalette::Highlight) << -1;
    QTest::newRow("frame") << "fraFormula" << int(QPalette::Dark) << -1;
    QTest::newRow("heading") << "lblMode" << int(QPalette::Dark) << int(QPalette::Light);
    QTest::newRow("option") << "optMode_1" << int(QPalette::Dark) << -1;
    QTest::newRow("option caption")
        << "lblOptMode_1" << int(QPalette::Dark) << int(QPalette::Light);
    QTest::newRow("column frame") << "Shape1" << int(QPalette::Dark) << -1;
    QTest::newRow("input column") << "Shape2" << int(QPalette::Button) << -1;
    QTest::newRow("column heading") << "lOutputs" << -1 << int(QPalette::Light);
    QTest::newRow("row label") << "lblInput_0" << -1 << int(QPalette::WindowText);
  }
  void coloursComeFromThePaletteByRole() {
    QFETCH(QString, name);
    QFETCH(int, background);
    QFETCH(int, foreground);
    const QWidget* widget = calc->find<QWidget>(name);
    // Checked for every row: a role alone paints nothing unless autoFillBackground is on.
    QCOMPARE(widget->autoFillBackground(), background >= 0);
    if (background >= 0) QCOMPARE(int(widget->backgroundRole()), background);
    if (foreground >= 0) QCOMPARE(int(widget->foregroundRole()), foreground);
  }

  // A disabled option stays on its frame's colour.
  void aDisabledOptionKeepsItsBackground() {
    // Choosing this formula is what disables function option 4; the check on isEnabled() below
    // guards that precondition, without which the colour comparison would prove nothing.
    calc->click("optFormula_1");
    const QWidget* disabled = calc->option("optFunct_4");
    QVERIFY(!disabled->isEnabled());
    // Options are filled with the Dark role, so the disabled and active groups must agree on that
    // role's colour.
    QCOMPARE(disabled->palette().color(QPalette::Disabled, QPalette::Dark),
             disabled->palette().color(QPalette::Active, QPalette::Dark));
  }

  void boxesAreRightAlignedAndOutputsReadOnly() {
    for (int row = 0; row < OvraCalculatorCtl::kInputRows; ++row) {
      QVERIFY(calc->input(row)->alignment() & Qt::AlignRight);
      QVERIFY(!calc->input(row)->isReadOnly());
    }
    for (int row = 0; row < OvraCalculatorCtl::kOutputRows; ++row) {
      QVERIFY(calc->output(row)->alignment() & Qt::AlignRight);
      QVERIFY(calc->output(row)->isReadOnly());
    }
  }

  void theMessagesBoxWrapsWithAVerticalScrollBar() {
    QPlainTextEdit* messages = calc->messages();
    QCOMPARE(messages->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(messages->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // The box's Base, which is its text background, must equal the Button colour of the same
    // palette.
    QCOMPARE(messages->palette().color(QPalette::Base),
             messages->palette().color(QPalette::Button));
    QVERIFY(!messages->toPlainText().contains('\r'));
  }

  // Function 5 in detailed mode has the most input rows: six.
  void tabGoesDownTheInputBoxes() {
    calc->click("optMode_1");
    calc->click("optFunct_5");
    calc->input(0)->setFocus(Qt::MouseFocusReason);
    for (int row = 1; row <= 5; ++row) {
      // The key goes to whichever widget has the focus, so each step starts where the previous Tab
      // ended. Five presses lead from box 0 to box 5.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), calc->input(row));
    }
  }

  // Every label of every layout shows its whole caption: wrapped, or condensed where one
  // line is all the label has.
  void everyCaptionFitsItsLabelInEveryLanguage() {
    // A set, because many layouts show the same label: equal size, weight and caption are tried
    // only once per language below.
    std::set<LabelShape> shapes;
    for (const char* mode : {"optMode_1", "optMode_0"})
      for (const char* formula : {"optFormula_0", "optFormula_1"})
        for (int function = 0; function < OvraCalculatorCtl::kFunctionCount; ++function) {
          calc->click(mode);
          calc->click(formula);
          calc->click(QString("optFunct_%1").arg(function));
          collectShownLabels(shapes);
          // A failed QVERIFY2 inside collectShownLabels() returns from that helper only, so the
          // loop has to stop itself.
          if (QTest::currentTestFailed()) return;
        }
    const std::map<QString, int> ids = englishCaptionIds();
    for (const auto& [width, height, bold, caption] : shapes) {
      // The English caption is the key back to its text id, so the window must be showing English,
      // and a label whose text is not among the captions fails here.
      QVERIFY2(ids.count(caption) == 1, qPrintable(caption));
      QFont font = calc->find<QWidget>("OvraCalculatorCtl1")->font();
      font.setBold(bold);
      for (const auto& language : kLanguages) {
        // Catalogue ids are the language code times 1000 plus the text id; English caption 5, for
        // example, is 9005. Translations are measured against the recorded label sizes, without
        // starting a window in each language.
        const auto translated =
            QString::fromStdString(catalogueText(language.code * 1000 + ids.at(caption)));
        QVERIFY2(textFits(fittedFont(font, translated, QSize(width, height)), translated,
                          QSize(width, height)),
                 qPrintable(translated));
      }
    }
  }

 private:
  // Also checks that the view has fitted each shown English caption already.
  void collectShownLabels(std::set<LabelShape>& shapes) const {
    for (const QLabel* label : calc->window().findChildren<QLabel*>()) {
      // Labels hidden in the current layout are skipped; they are picked up in a layout that shows
      // them.
      if (!label->isVisible()) continue;
      QVERIFY2(textFits(label->font(), label->text(), label->size()), qPrintable(label->text()));
      shapes.emplace(label->width(), label->height(), label->font().bold(), label->text());
    }
  }

  static std::map<QString, int> englishCaptionIds() {
    std::map<QString, int> ids;
    // Ids without an English text are passed over. If two ids share the same text, the higher one
    // wins.
    for (int id = 1; id <= kLastCaptionId; ++id)
      if (const auto caption = findCatalogueText(9000 + id))
        ids[QString::fromUtf8(caption->data(), int(caption->size()))] = id;
    return ids;
  }

  // Optional, so that init() and cleanup() decide when the window is built and destroyed.
  std::optional<CalculatorWindow> calc;
};

}  // namespace

// Returns qExec's result, which is 0 only when no test failed.
int runWindowShapeTests(int argc, char** argv) {
  WindowShapeTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace ovra::uitest

#include "window_shape_test.moc"
