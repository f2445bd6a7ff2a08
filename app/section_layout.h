#pragma once
// Where the section's parts go within a rectangle: the pipe at the left, the depth's
// dimension beside it, and the figures' table or the note in the room left over. The pipe
// gives up some of its size, and then the table its font size, so that every name and value
// is drawn whole in any language at any dpi; the note wraps and shrinks the same way.

#include <QFont>
#include <QPointF>
#include <QRectF>

#include "curves/pipe_picture.h"

namespace ovra {

struct SectionLayout {
  QPointF centre;     // of the pipe
  double radius = 0;  // inside radius, px
  QRectF textArea;    // the figures' table or the note
  QFont font;         // names and values of the table
  QFont bold;         // the table's symbols
  QFont noteFont;     // the note, italic, wrapped to the text area's width
  double symbolWidth = 0;
  double nameWidth = 0;  // room for the longest name
  double valueWidth = 0;
  double rowHeight = 0;
};

// Margins and the pipe's wall, in the painter's logical pixels.
inline constexpr double kSectionMargin = 8;
inline constexpr double kSectionWallWidth = 4;
inline constexpr double kSectionColumnGap = 6;  // between the table's columns

SectionLayout layoutSection(const QRectF& target, const curves::PipePicture& picture,
                            const QFont& font);

// The height `text` takes wrapped at word boundaries to `width` in `font`.
double wrappedHeight(const QString& text, const QFont& font, double width);

}  // namespace ovra
