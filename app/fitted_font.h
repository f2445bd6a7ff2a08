#pragma once
// Narrower forms of a font for captions that would otherwise be cut off.

#include <QFont>
#include <QSize>
#include <QString>

namespace ovra {

// True when `text`, wrapped at word boundaries, fits within `box` in `font`.
bool textFits(const QFont& font, const QString& text, const QSize& box);

// `font` itself when the text fits in it, else the least condensed form of it that fits,
// else that narrowest form a little smaller, else the smallest form tried. A one-line
// label thus keeps one line.
QFont fittedFont(const QFont& font, const QString& text, const QSize& box);

}  // namespace ovra
