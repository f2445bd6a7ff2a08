/*
 * Reads access keys from captions and makes them distinct within one dialog. separateMnemonics
 * visits labels with a buddy first, then buttons, sharing one set of lower-case keys, so the first
 * caption to claim a key keeps it and later ones have to move.
 */
#include "app/mnemonics.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSet>
#include <functional>

namespace ovra {
namespace {

// The position of the letter after a single "&", or -1.
qsizetype mnemonicIndex(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;  // "&&" is a plain ampersand
      continue;
    }
    return i + 1;
  }
  return -1;
}

// `text` with its access key on the first letter not in `used`, or none when every letter is.
QString moved(const QString& text, const QSet<QChar>& used) {
  QString plain = text;
  const qsizetype old = mnemonicIndex(text);
  // A found index is at least 1, with the ampersand just before it: "&Open" gives 1, so position 0
  // is removed.
  if (old > 0) plain.remove(old - 1, 1);
  for (qsizetype i = 0; i < plain.size(); ++i)
    if (plain[i].isLetterOrNumber() && !used.contains(plain[i].toLower()))
      return plain.left(i) + QLatin1Char('&') + plain.mid(i);
  return plain;
}

}  // namespace

QChar mnemonicOf(const QString& text) {
  const qsizetype at = mnemonicIndex(text);
  return at < 0 ? QChar() : text[at].toLower();
}

void separateMnemonics(QWidget& dialog) {
  QSet<QChar> used;
  const auto claim = [&used](const QString& text, const std::function<void(const QString&)>& set) {
    const QChar key = mnemonicOf(text);
    if (text.isEmpty()) return;
    if (!key.isNull() && !used.contains(key)) {
      used.insert(key);
      return;
    }
    // Reached on a clash and also by a caption without a key. With "s" taken, "&Save" becomes
    // "S&ave" and claims "a"; with no free letter the caption ends up without a key.
    const QString fixed = moved(text, used);
    if (const QChar now = mnemonicOf(fixed); !now.isNull()) used.insert(now);
    set(fixed);
  };
  for (QLabel* label : dialog.findChildren<QLabel*>())
    if (label->buddy() != nullptr)
      claim(label->text(), [label](const QString& text) { label->setText(text); });
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
    claim(button->text(), [button](const QString& text) { button->setText(text); });
}

}  // namespace ovra
