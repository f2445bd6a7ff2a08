#include "app/section_layout.h"

#include <QFontMetricsF>
#include <algorithm>

namespace ovra {
namespace {

constexpr double kDimensionRoom = 32;   // the depth's dimension line, its ticks and its "h"
constexpr double kPipeShare = 0.45;     // of the width at most, the rest for the figures
constexpr double kSmallestPipe = 0.7;   // share of its full size the pipe may shrink to
constexpr double kRowSpacing = 1.25;    // row height in line heights, where there is room
constexpr double kSmallestFont = 0.55;  // share of the window's font the table may shrink to
constexpr double kFontStep = 0.96;
constexpr int kFigureRows = 8;

QString qs(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont scaled(const QFont& font, double share) {
  QFont result = font;
  if (font.pointSizeF() > 0)
    result.setPointSizeF(font.pointSizeF() * share);
  else
    result.setPixelSize(std::max(1, int(font.pixelSize() * share)));
  return result;
}

struct Columns {
  double symbol = 0, name = 0, value = 0;
  double total() const { return symbol + name + value + 2 * kSectionColumnGap; }
};

Columns measure(const curves::PipePicture& picture, const QFont& font, const QFont& bold) {
  const QFontMetricsF metrics(font);
  const QFontMetricsF boldMetrics(bold);
  Columns c;
  for (const auto& label : picture.labels) {
    c.symbol = std::max(c.symbol, boldMetrics.horizontalAdvance(qs(label.symbol)));
    c.name = std::max(c.name, metrics.horizontalAdvance(qs(label.name)));
    c.value = std::max(c.value, metrics.horizontalAdvance(qs(label.value)));
  }
  return c;
}

}  // namespace

double wrappedHeight(const QString& text, const QFont& font, double width) {
  const QRectF bounds = QFontMetricsF(font).boundingRect(
      QRectF(0, 0, width, 1e6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
  return bounds.width() > width + 0.5 ? 1e6 : bounds.height();  // a word wider than the line
}

SectionLayout layoutSection(const QRectF& target, const curves::PipePicture& picture,
                            const QFont& font) {
  SectionLayout l;
  const QRectF inner =
      target.adjusted(kSectionMargin, kSectionMargin, -kSectionMargin, -kSectionMargin);
  QFont bold = font;
  bold.setBold(true);
  const double fullPipe = std::max(0.0, std::min(inner.height(), inner.width() * kPipeShare));
  const double wanted = inner.width() - kDimensionRoom - measure(picture, font, bold).total();
  const double box =
      picture.labels.empty() ? fullPipe : std::clamp(wanted, fullPipe * kSmallestPipe, fullPipe);
  l.radius = std::max(0.0, box / 2 - kSectionWallWidth);
  l.centre = QPointF(inner.left() + box / 2, inner.top() + inner.height() / 2);
  l.textArea = QRectF(inner.left() + box + kDimensionRoom, inner.top(),
                      std::max(0.0, inner.width() - box - kDimensionRoom), inner.height());

  // The table: the largest font at which every row is whole and all rows fit the height.
  double share = 1;
  for (;; share *= kFontStep) {
    l.font = scaled(font, share);
    l.bold = scaled(bold, share);
    const Columns c = measure(picture, l.font, l.bold);
    const double lineHeight = QFontMetricsF(l.font).height();
    const bool fits =
        c.total() <= l.textArea.width() && lineHeight * kFigureRows <= l.textArea.height();
    if (fits || share * kFontStep < kSmallestFont) {
      l.symbolWidth = c.symbol;
      l.valueWidth = c.value;
      l.nameWidth = std::max(0.0, l.textArea.width() - c.symbol - c.value - 2 * kSectionColumnGap);
      l.rowHeight = std::min(lineHeight * kRowSpacing, l.textArea.height() / kFigureRows);
      break;
    }
  }

  // The note: wrapped, and smaller where it would not fit the height.
  QFont italic = font;
  italic.setItalic(true);
  const QString note = qs(picture.note);
  for (share = 1;; share *= kFontStep) {
    l.noteFont = scaled(italic, share);
    if (wrappedHeight(note, l.noteFont, l.textArea.width()) <= l.textArea.height() ||
        share * kFontStep < kSmallestFont)
      break;
  }
  return l;
}

}  // namespace ovra
