#include "app/fitted_font.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <iterator>

namespace ovra {
namespace {

// Horizontal stretches tried in turn, in percent of the normal width; below about 70 % the
// letters grow hard to read.
constexpr int kStretches[] = {100, 95, 90, 85, 80, 75, 70};
constexpr int kStretchCount = static_cast<int>(std::size(kStretches));
// Then, at the narrowest stretch, smaller sizes down to this share of the normal size.
constexpr double kSizeStep = 0.03;
constexpr int kSizeSteps = 6;  // 97 % down to 82 %

}  // namespace

const int kFitSteps = kStretchCount + kSizeSteps;

// Both the text's advance and a text layout at the box's width must agree that it fits: at
// some sizes their roundings differ by a fraction of a pixel.
bool textFits(const QFont& font, const QString& text, const QSize& box) {
  const QFontMetricsF metrics(font);
  if (metrics.horizontalAdvance(text) > box.width() || metrics.height() > box.height())
    return false;
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(box.width());
  const bool oneLine = line.textLength() == text.size();
  layout.endLayout();
  return oneLine;
}

QFont fontAtStep(const QFont& font, int step) {
  QFont result = font;
  if (step <= 0) return result;
  result.setStretch(kStretches[std::min(step, kStretchCount - 1)]);
  if (step >= kStretchCount)
    result.setPointSizeF(font.pointSizeF() * (1 - kSizeStep * (step - kStretchCount + 1)));
  return result;
}

int fitStep(const QFont& font, const QStringList& texts, const QSize& box) {
  for (int step = 0; step < kFitSteps - 1; ++step) {
    const QFont candidate = fontAtStep(font, step);
    bool all = true;
    for (const QString& text : texts) all = all && textFits(candidate, text, box);
    if (all) return step;
  }
  return kFitSteps - 1;
}

QFont fittedFont(const QFont& font, const QString& text, const QSize& box) {
  return fontAtStep(font, fitStep(font, {text}, box));
}

}  // namespace ovra
