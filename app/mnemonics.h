#pragma once
// Access keys that do not clash: in every language a dialog's labels and buttons each get a
// letter of their own, whatever the texts and Qt's own button captions propose.

class QChar;
class QString;
class QWidget;

namespace ovra {

// Keeps the first control's access key where two controls of `dialog` share one and moves the
// later one's "&" to the first letter of its text no other control uses; a control without
// one (Qt's own Close on some platforms) gets one likewise. Labels count only where they have
// a buddy to give the focus to.
void separateMnemonics(QWidget& dialog);

// The access key of `text` ("&Step" gives 's'), lower case; a null character for none.
QChar mnemonicOf(const QString& text);

}  // namespace ovra
