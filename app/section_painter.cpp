#include "app/section_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/qt_text.h"

namespace ovra {
namespace {

constexpr double kMargin = 8;           // around the drawing, px
constexpr double kWallWidth = 4;        // pipe wall, px
constexpr double kWettedWidth = 3.5;    // the wetted perimeter, drawn heavier
constexpr double kLineWidth = 1;        // free surface and dimension lines
constexpr double kDimensionGap = 10;    // from the pipe to the depth's dimension line, px
constexpr double kTickLength = 4;       // ends of a dimension line, px
constexpr double kColumnGap = 6;        // between the columns of the figures' table, px
constexpr double kDepthLabelRoom = 14;  // for the "h" beside the depth's dimension line, px
constexpr double kPipeShare = 0.45;     // of the width at most, the rest for the figures
const QColor kWater(86, 156, 214);      // water body
const QColor kWaterEdge(20, 84, 150);   // wetted perimeter and free surface

// A thin line's width in whole device pixels, at least one.
double crispWidth(double logical, double ratio) {
  return std::max(1.0, std::round(logical * ratio)) / ratio;
}

// A coordinate for a straight line of `penWidth` (from crispWidth) that covers whole device
// pixels: on a pixel's centre for an odd number of pixels, on a pixel's edge for an even one.
double crisp(double logical, double ratio, double penWidth) {
  const double device = std::round(logical * ratio);
  const bool oddWidth = static_cast<long>(std::round(penWidth * ratio)) % 2 == 1;
  return (oddWidth ? device + 0.5 : device) / ratio;
}

struct PipeGeometry {
  QPointF centre;
  double radius = 0;  // inside radius, px
};

void paintWall(QPainter& p, const PipeGeometry& g, const QPalette& palette) {
  p.setPen(QPen(palette.color(QPalette::Dark), kWallWidth));
  p.setBrush(palette.color(QPalette::Base));
  const double r = g.radius + kWallWidth / 2;
  p.drawEllipse(g.centre, r, r);
}

void paintWater(QPainter& p, const PipeGeometry& g, const curves::SectionFigures& s, double ratio) {
  const double diameter = 2 * g.radius;
  const double line = crispWidth(kLineWidth, ratio);
  const double surfaceY = crisp(g.centre.y() + g.radius - s.filling * diameter, ratio, line);
  QPainterPath circle;
  circle.addEllipse(g.centre, g.radius, g.radius);
  QPainterPath below;
  below.addRect(
      QRectF(g.centre.x() - g.radius, surfaceY, diameter, g.centre.y() + g.radius - surfaceY));
  p.setPen(Qt::NoPen);
  p.setBrush(kWater);
  p.drawPath(circle.intersected(below));

  // The wetted perimeter: the arc of central half-angle P / D either side of the invert.
  const double halfAngleDegrees = s.wettedPerimeter / s.diameter * 180.0 / std::numbers::pi;
  const QRectF inner(g.centre.x() - g.radius, g.centre.y() - g.radius, diameter, diameter);
  p.setPen(QPen(kWaterEdge, kWettedWidth, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(inner, static_cast<int>(std::lround((270 - halfAngleDegrees) * 16)),
            static_cast<int>(std::lround(2 * halfAngleDegrees * 16)));

  // The free surface, B wide, with the water-level mark above its middle.
  const double halfWidth = s.surfaceWidth / s.diameter * g.radius;
  p.setPen(QPen(kWaterEdge, line, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(g.centre.x() - halfWidth, surfaceY),
             QPointF(g.centre.x() + halfWidth, surfaceY));
  const double mark = 5;
  const QPointF tip(g.centre.x(), surfaceY - 1);
  p.setBrush(kWaterEdge);
  p.drawPolygon(
      QPolygonF({tip, tip + QPointF(-mark, -mark * 1.4), tip + QPointF(mark, -mark * 1.4)}));
}

// The depth h as a dimension line right of the pipe, from the invert to the surface.
void paintDepth(QPainter& p, const PipeGeometry& g, const curves::SectionFigures& s,
                const QPalette& palette, double ratio) {
  const double line = crispWidth(kLineWidth, ratio);
  const double x = crisp(g.centre.x() + g.radius + kWallWidth + kDimensionGap, ratio, line);
  const double bottom = crisp(g.centre.y() + g.radius, ratio, line);
  const double top = crisp(g.centre.y() + g.radius - s.filling * 2 * g.radius, ratio, line);
  p.setPen(QPen(palette.color(QPalette::WindowText), line, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(x, bottom), QPointF(x, top));
  p.drawLine(QPointF(x - kTickLength, bottom), QPointF(x + kTickLength, bottom));
  p.drawLine(QPointF(x - kTickLength, top), QPointF(x + kTickLength, top));
  const QFontMetricsF metrics(p.font());
  const double labelY = (top + bottom) / 2 + metrics.ascent() / 2;
  p.drawText(QPointF(x + kTickLength + 2, labelY), QStringLiteral("h"));
}

// The figures as a table: symbol, name, value; names are cut to the room there is.
void paintFigures(QPainter& p, const QRectF& area, const curves::PipePicture& picture,
                  const QFont& font, const QPalette& palette) {
  QFont bold = font;
  bold.setBold(true);
  const QFontMetricsF metrics(font);
  const QFontMetricsF boldMetrics(bold);
  double symbolWidth = 0;
  double valueWidth = 0;
  for (const auto& label : picture.labels) {
    symbolWidth = std::max(symbolWidth, boldMetrics.horizontalAdvance(qs(label.symbol)));
    valueWidth = std::max(valueWidth, metrics.horizontalAdvance(qs(label.value)));
  }
  const double rowHeight = std::min(metrics.height() * 1.25, area.height() / 8);
  const double nameWidth = std::max(0.0, area.width() - symbolWidth - valueWidth - 2 * kColumnGap);
  double y = area.top() + (area.height() - rowHeight * double(picture.labels.size())) / 2;
  p.setPen(palette.color(QPalette::WindowText));
  for (const auto& label : picture.labels) {
    const double baseline = y + (rowHeight + metrics.ascent() - metrics.descent()) / 2;
    p.setFont(bold);
    p.drawText(QPointF(area.left(), baseline), qs(label.symbol));
    p.setFont(font);
    const QString name = metrics.elidedText(qs(label.name), Qt::ElideRight, nameWidth);
    p.drawText(QPointF(area.left() + symbolWidth + kColumnGap, baseline), name);
    const QString value = qs(label.value);
    p.drawText(QPointF(area.right() - metrics.horizontalAdvance(value), baseline), value);
    y += rowHeight;
  }
}

void paintNote(QPainter& p, const QRectF& area, const std::string& note, const QFont& font,
               const QPalette& palette) {
  QFont italic = font;
  italic.setItalic(true);
  p.setFont(italic);
  p.setPen(palette.color(QPalette::PlaceholderText));
  p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, qs(note));
}

}  // namespace

void paintSection(QPainter& painter, const QRectF& target, const curves::PipePicture& picture,
                  const QFont& font, const QPalette& palette) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font);
  painter.fillRect(target, palette.color(QPalette::Base));
  const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;

  const QRectF inner = target.adjusted(kMargin, kMargin, -kMargin, -kMargin);
  const double dimensionRoom = kWallWidth + kDimensionGap + kTickLength + kDepthLabelRoom;
  const double box = std::max(0.0, std::min(inner.height(), inner.width() * kPipeShare));
  PipeGeometry g;
  g.radius = std::max(0.0, box / 2 - kWallWidth);
  g.centre = QPointF(inner.left() + box / 2, inner.top() + inner.height() / 2);
  paintWall(painter, g, palette);

  const QRectF textArea(inner.left() + box + dimensionRoom, inner.top(),
                        inner.width() - box - dimensionRoom, inner.height());
  if (picture.section) {
    paintWater(painter, g, *picture.section, ratio);
    paintDepth(painter, g, *picture.section, palette, ratio);
    paintFigures(painter, textArea, picture, font, palette);
  } else {
    paintNote(painter, textArea, picture.note, font, palette);
  }
  painter.restore();
}

}  // namespace ovra
