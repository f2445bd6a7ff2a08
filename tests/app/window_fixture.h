#pragma once
// A calculator window for one test: created with en-US number format, shown and active on
// the offscreen platform, its widgets found by object name as a user finds them by sight.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QString>
#include <memory>

#include "app/OvraCalculatorFrm.h"
#include "app/panel_view.h"

namespace ovra::uitest {

class CalculatorWindow {
 public:
  CalculatorWindow();
  ~CalculatorWindow();

  OvraCalculatorFrm& window() const { return *window_; }
  const OvraCalculatorCtl& model() const { return window_->OvraCalculatorCtl1().model(); }

  // The widget of that object name; ends the test program when there is none.
  template <typename Widget>
  Widget* find(const QString& objectName) const {
    auto* widget = window_->findChild<Widget*>(objectName);
    if (widget == nullptr) missing(objectName);
    return widget;
  }
  QLineEdit* input(int row) const { return find<QLineEdit>(indexed("txtInput", row)); }
  QLineEdit* output(int row) const { return find<QLineEdit>(indexed("txtOutput", row)); }
  QLabel* inputLabel(int row) const { return find<QLabel>(indexed("lblInput", row)); }
  QLabel* outputLabel(int row) const { return find<QLabel>(indexed("lblOutput", row)); }
  QPlainTextEdit* messages() const { return find<QPlainTextEdit>("tMessages"); }
  QRadioButton* option(const QString& objectName) const { return find<QRadioButton>(objectName); }

  // The user's actions.
  void type(int row, const QString& text) const;  // replaces the box's text, key by key
  void pressEnter(int row) const;
  void click(const QString& optionName) const;

  int runs() const;           // calculation runs so far, the first one at start-up included
  bool resultsEmpty() const;  // every output box and the messages box empty

 private:
  static QString indexed(const char* name, int index) {
    return QString("%1_%2").arg(name).arg(index);
  }
  [[noreturn]] static void missing(const QString& objectName);

  std::unique_ptr<OvraCalculatorFrm> window_;
};

}  // namespace ovra::uitest
