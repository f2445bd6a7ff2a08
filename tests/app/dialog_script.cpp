#include "dialog_script.h"

#include <QAbstractButton>

namespace ovra::uitest {

// Polling from a timer works inside the dialogs' own event loops, which is where the steps
// run: each exec() returns only after its step has answered it.
DialogScript::DialogScript() {
  connect(&timer_, &QTimer::timeout, this, &DialogScript::poll);
  timer_.start(20);
}

void DialogScript::expectMessageBox(QMessageBox::StandardButton button) {
  expect<QMessageBox>([this, button](QMessageBox* box) {
    shownTexts << box->text();
    if (QAbstractButton* chosen = box->button(button)) chosen->click();
  });
}

void DialogScript::poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible() || steps_.empty()) return;
  // A dialog answered but still up (a file dialog after a "No" to its question) waits for a
  // step of its own, so each step acts on a dialog once.
  if (modal == answered_) return;
  answered_ = modal;
  auto step = steps_.front();
  steps_.pop_front();
  // Answered from the event loop rather than from this timer's slot: the answer may open the
  // next dialog, and the timer must be free to fire inside its loop.
  QTimer::singleShot(0, modal, [this, step, modal] {
    if (step(modal)) return;
    steps_.clear();  // the wrong dialog: close it; the test reports the steps left
    modal->close();
  });
}

}  // namespace ovra::uitest
