#include "app/fitted_font.h"

#include <QFontMetrics>

namespace ovra {
namespace {

// Horizontal stretches tried in turn, in percent of the normal width; below about 70 % the
// letters grow hard to read.
constexpr int kStretches[] = {95, 90, 85, 80, 75, 70};
// Then, at the narrowest stretch, smaller sizes down to this share of the normal size.
constexpr double kSizeStep = 0.03;
constexpr double kSmallestSize = 0.8;

}  // namespace

bool textFits(const QFont& font, const QString& text, const QSize& box) {
  const QFontMetrics metrics(font);
  const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20),
                                            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
  return needed.width() <= box.width() && needed.height() <= box.height();
}

QFont fittedFont(const QFont& font, const QString& text, const QSize& box) {
  if (textFits(font, text, box)) return font;
  QFont condensed = font;
  for (const int stretch : kStretches) {
    condensed.setStretch(stretch);
    if (textFits(condensed, text, box)) return condensed;
  }
  for (double share = 1 - kSizeStep; share >= kSmallestSize; share -= kSizeStep) {
    condensed.setPointSizeF(font.pointSizeF() * share);
    if (textFits(condensed, text, box)) return condensed;
  }
  return condensed;
}

}  // namespace ovra
