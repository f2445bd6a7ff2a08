/*
 * Drives a real calculator window with key and mouse events and reads the results back from its
 * widgets. Only the run count comes from inside the panel, through a probe class.
 */
#include "window_fixture.h"

#include <QTest>

namespace ovra {

// The panel's run counter, kept private for its tests.
class OvraCalculatorCtlProbe {
 public:
  explicit OvraCalculatorCtlProbe(const OvraCalculatorCtl& panel) : panel_(panel) {}
  int runsStarted() const { return panel_.runsStarted_; }

 private:
  // A reference, so a probe must not outlive its panel; runs() uses one as a temporary.
  const OvraCalculatorCtl& panel_;
};

namespace uitest {

CalculatorWindow::CalculatorWindow()
    : window_(std::make_unique<OvraCalculatorFrm>(NumberLocale::enUS())) {
  window_->show();
  window_->activateWindow();
}

CalculatorWindow::~CalculatorWindow() = default;

void CalculatorWindow::missing(const QString& objectName) {
  qFatal("the window has no widget named %s", qPrintable(objectName));
}

void CalculatorWindow::type(int row, const QString& text) const {
  QLineEdit* box = input(row);
  // Taking the focus from another input box can itself start a run there.
  box->setFocus(Qt::MouseFocusReason);
  box->selectAll();
  // keyClicks sends nothing for an empty text, so Backspace deletes the selection instead.
  if (text.isEmpty())
    QTest::keyClick(box, Qt::Key_Backspace);
  else
    QTest::keyClicks(box, text);
}

void CalculatorWindow::pressEnter(int row) const { QTest::keyClick(input(row), Qt::Key_Return); }

void CalculatorWindow::click(const QString& optionName) const {
  QTest::mouseClick(option(optionName), Qt::LeftButton);
}

int CalculatorWindow::runs() const { return OvraCalculatorCtlProbe(model()).runsStarted(); }

bool CalculatorWindow::resultsEmpty() const {
  for (int row = 0; row < OvraCalculatorCtl::kOutputRows; ++row)
    if (!output(row)->text().isEmpty()) return false;
  return messages()->toPlainText().isEmpty();
}

}  // namespace uitest
}  // namespace ovra
