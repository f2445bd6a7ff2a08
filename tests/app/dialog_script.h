#pragma once
// Answers the modal dialogs a menu entry opens, in the order they are expected, as a user at
// the screen would: each step waits for a dialog of its type to come up and then acts on it.

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

namespace ovra::uitest {

class DialogScript : public QObject {
 public:
  DialogScript();

  // The next dialog to come up must be a `Dialog`; `answer` acts on it.
  template <typename Dialog>
  void expect(std::function<void(Dialog*)> answer) {
    steps_.push_back([answer = std::move(answer)](QWidget* widget) {
      auto* dialog = qobject_cast<Dialog*>(widget);
      if (dialog != nullptr) answer(dialog);
      return dialog != nullptr;
    });
  }
  // A message box, answered with `button`; its text is kept in `shownTexts`.
  void expectMessageBox(QMessageBox::StandardButton button);

  // Every step answered.
  bool finished() const { return steps_.empty(); }

  QStringList shownTexts;  // the texts of the message boxes answered

 private:
  void poll();

  std::deque<std::function<bool(QWidget*)>> steps_;
  QPointer<QWidget> answered_;
  QTimer timer_;
};

}  // namespace ovra::uitest
