#pragma once
// Copying a toolkit-neutral control's state into its widget, shared by the calculator's
// panel view and the sulphide window. Each copies only what differs, so that mirroring after
// every event leaves a widget the user is working in alone.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QString>
#include <string>

#include "panel/controls.h"

namespace ovra {

// The model writes line breaks as CR LF, as the Windows toolkit it mimics does; a Qt text
// area wants LF alone.
QString plainText(const std::string& text);

// An option's enabled state and value; a button of an exclusive group can be unchecked too.
void mirrorOptionValue(const OptionButton& option, QRadioButton* widget);

// A one-line box's text, without raising its change signal (the model has raised Change
// already). The box being typed in keeps its cursor and selection as far as the new text
// allows; any other shows its leading digits.
void mirrorLineText(const TextBox& box, QLineEdit* widget);

// A multi-line box's text.
void mirrorPlainText(const TextBox& box, QPlainTextEdit* widget);

}  // namespace ovra
