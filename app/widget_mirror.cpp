/*
 * Compares a widget's text or checked state with its control before writing it, so an unchanged
 * widget keeps its cursor and selection. A one-line box that has the focus goes through
 * replaceKeepingCursor.
 */
#include "app/widget_mirror.h"

#include <QSignalBlocker>
#include <algorithm>

namespace ovra {
namespace {

void replaceKeepingCursor(QLineEdit* box, const QString& text) {
  // Read before setText, which drops the selection and moves the cursor to the end.
  const int cursor = box->cursorPosition();
  const int selectionStart = box->selectionStart();
  const int selectionLength = box->selectedText().size();
  box->setText(text);
  // Without a selection selectionStart is -1. One of 3 characters at position 2 survives only if
  // the new text has at least 5.
  if (selectionStart >= 0 && selectionStart + selectionLength <= text.size())
    box->setSelection(selectionStart, selectionLength);
  else
    box->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
}

}  // namespace

QString plainText(const std::string& text) {
  QString result = QString::fromStdString(text);
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return result;
}

void mirrorOptionValue(const OptionButton& option, QRadioButton* widget) {
  widget->setEnabled(option.enabled);
  if (widget->isChecked() == option.value) return;
  // An exclusive group refuses to uncheck its last checked button.
  widget->setAutoExclusive(false);
  widget->setChecked(option.value);
  widget->setAutoExclusive(true);
}

void mirrorLineText(const TextBox& box, QLineEdit* widget) {
  const QString text = QString::fromStdString(box.text());
  if (widget->text() == text) return;
  const QSignalBlocker block(widget);
  if (widget->hasFocus()) return replaceKeepingCursor(widget, text);
  widget->setText(text);
  widget->setCursorPosition(0);  // a number too long for the box shows its leading digits
}

void mirrorPlainText(const TextBox& box, QPlainTextEdit* widget) {
  // toPlainText separates lines with LF, so CR LF text would differ each time and setPlainText
  // would reset the cursor and undo history.
  const QString text = plainText(box.text());
  if (widget->toPlainText() != text) widget->setPlainText(text);
}

}  // namespace ovra
