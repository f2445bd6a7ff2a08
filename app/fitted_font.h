#pragma once
// Narrower forms of a font for captions that would otherwise be cut off or wrapped. Every
// caption of the panel has one line: its label is one line high, and a row label that wrapped
// would run into the row below and could break inside its unit, "(N/" over "m²):".

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

namespace ovra {

// True when `text` fits within `box` on one line in `font`.
bool textFits(const QFont& font, const QString& text, const QSize& box);

// The forms a caption's font is tried in, from 0 (the font itself) through the condensed
// forms to the narrowest form at smaller sizes; kFitSteps - 1 is the last resort.
extern const int kFitSteps;
QFont fontAtStep(const QFont& font, int step);

// The first step at which every text of `texts` fits `box`, else the last step. One step for
// a whole option group keeps its captions at one size.
int fitStep(const QFont& font, const QStringList& texts, const QSize& box);

// `font` itself when the text fits in it, else the least condensed form of it that fits,
// else that narrowest form a little smaller, else the smallest form tried.
QFont fittedFont(const QFont& font, const QString& text, const QSize& box);

}  // namespace ovra
