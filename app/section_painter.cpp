#include "app/section_painter.h"

#include "app/section_layout.h"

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

constexpr double kWallWidth = kSectionWallWidth;
constexpr double kWettedWidth = 3.5;   // the wetted perimeter, drawn heavier
constexpr double kLineWidth = 1;       // free surface and dimension lines
constexpr double kDimensionGap = 10;   // from the pipe to the depth's dimension line, px
constexpr double kTickLength = 4;      // ends of a dimension line, px
constexpr double kArrowLength = 5;     // arrowheads of a dimension too short for its label
constexpr double kOutsideLength = 12;  // the lines that carry them, beyond each end, px
constexpr double kMarkGap = 1.5;       // between the water-level mark and the surface, px
constexpr double kShallowDepth = 4;    // px of water below which no surface line is drawn
const QColor kWater(86, 156, 214);     // water body
const QColor kWaterEdge(20, 84, 150);  // wetted perimeter and free surface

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

  // The wetted perimeter: the arc of central half-angle P / D either side of the invert,
  // drawn over the wall so that it never covers the water, however shallow.
  const double halfAngleDegrees = s.wettedPerimeter / s.diameter * 180.0 / std::numbers::pi;
  const double arcRadius = g.radius + kWettedWidth / 2;
  const QRectF inner(g.centre.x() - arcRadius, g.centre.y() - arcRadius, 2 * arcRadius,
                     2 * arcRadius);
  p.setPen(QPen(kWaterEdge, kWettedWidth, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(inner, static_cast<int>(std::lround((270 - halfAngleDegrees) * 16)),
            static_cast<int>(std::lround(2 * halfAngleDegrees * 16)));

  // The free surface, B wide, with the water-level mark above its middle. Water only a few
  // pixels deep is its own surface: a line would cover it.
  const double halfWidth = s.surfaceWidth / s.diameter * g.radius;
  p.setPen(QPen(kWaterEdge, line, Qt::SolidLine, Qt::FlatCap));
  if (s.filling * diameter >= kShallowDepth)
    p.drawLine(QPointF(g.centre.x() - halfWidth, surfaceY),
               QPointF(g.centre.x() + halfWidth, surfaceY));
  const double mark = 5;
  const QPointF tip(g.centre.x(), surfaceY - kMarkGap);
  p.setBrush(kWaterEdge);
  p.drawPolygon(
      QPolygonF({tip, tip + QPointF(-mark, -mark * 1.4), tip + QPointF(mark, -mark * 1.4)}));
}

// An arrowhead whose tip is at `tip`, pointing down (`down`) or up.
void paintArrow(QPainter& p, QPointF tip, bool down) {
  const double back = down ? -kArrowLength : kArrowLength;
  p.drawPolygon(QPolygonF(
      {tip, tip + QPointF(-kArrowLength / 2.5, back), tip + QPointF(kArrowLength / 2.5, back)}));
}

// The depth h as a dimension line right of the pipe, from the invert to the surface. A depth
// too short for its label is dimensioned from outside, arrows pointing in, "h" above it.
void paintDepth(QPainter& p, const PipeGeometry& g, const curves::SectionFigures& s,
                const QPalette& palette, double ratio) {
  const double line = crispWidth(kLineWidth, ratio);
  const double x = crisp(g.centre.x() + g.radius + kWallWidth + kDimensionGap, ratio, line);
  const double bottom = crisp(g.centre.y() + g.radius, ratio, line);
  const double top = crisp(g.centre.y() + g.radius - s.filling * 2 * g.radius, ratio, line);
  const QColor ink = palette.color(QPalette::WindowText);
  p.setPen(QPen(ink, line, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(x - kTickLength, bottom), QPointF(x + kTickLength, bottom));
  p.drawLine(QPointF(x - kTickLength, top), QPointF(x + kTickLength, top));
  const QFontMetricsF metrics(p.font());
  const QPointF labelAt(x + kTickLength + 2, (top + bottom) / 2 + metrics.ascent() / 2);
  if (bottom - top >= metrics.height() + 2 * kArrowLength) {
    p.drawLine(QPointF(x, bottom), QPointF(x, top));
    p.drawText(labelAt, QStringLiteral("h"));
    return;
  }
  p.drawLine(QPointF(x, top - kOutsideLength), QPointF(x, top));
  p.drawLine(QPointF(x, bottom), QPointF(x, bottom + kOutsideLength));
  p.setBrush(ink);
  paintArrow(p, QPointF(x, top), true);
  paintArrow(p, QPointF(x, bottom), false);
  p.drawText(QPointF(labelAt.x(), top - kOutsideLength / 2 + metrics.ascent() / 2),
             QStringLiteral("h"));
}

// The figures as a table: symbol, name, value, in the font the layout fitted to the room.
void paintFigures(QPainter& p, const SectionLayout& l, const curves::PipePicture& picture,
                  const QPalette& palette) {
  const QFontMetricsF metrics(l.font);
  const QRectF& area = l.textArea;
  double y = area.top() + (area.height() - l.rowHeight * double(picture.labels.size())) / 2;
  p.setPen(palette.color(QPalette::WindowText));
  for (const auto& label : picture.labels) {
    const double baseline = y + (l.rowHeight + metrics.ascent() - metrics.descent()) / 2;
    p.setFont(l.bold);
    p.drawText(QPointF(area.left(), baseline), qs(label.symbol));
    p.setFont(l.font);
    // Whole at any size the layout allows; cut only below its smallest font.
    const QString name = metrics.elidedText(qs(label.name), Qt::ElideRight, l.nameWidth + 0.5);
    p.drawText(QPointF(area.left() + l.symbolWidth + kSectionColumnGap, baseline), name);
    const QString value = qs(label.value);
    p.drawText(QPointF(area.right() - metrics.horizontalAdvance(value), baseline), value);
    y += l.rowHeight;
  }
}

void paintNote(QPainter& p, const SectionLayout& l, const std::string& note,
               const QPalette& palette) {
  p.setFont(l.noteFont);
  p.setPen(palette.color(QPalette::PlaceholderText));
  p.drawText(l.textArea, Qt::AlignCenter | Qt::TextWordWrap, qs(note));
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

  const SectionLayout layout = layoutSection(target, picture, font);
  const PipeGeometry g{layout.centre, layout.radius};
  paintWall(painter, g, palette);
  if (picture.section) {
    paintWater(painter, g, *picture.section, ratio);
    paintDepth(painter, g, *picture.section, palette, ratio);
    paintFigures(painter, layout, picture, palette);
  } else {
    paintNote(painter, layout, picture.note, palette);
  }
  painter.restore();
}

}  // namespace ovra
