#pragma once
// Draws the pipe's section to scale: wall, water body up to h/D, the wetted perimeter drawn
// heavier, the free surface with its width B, the depth h, and a table of the figures D, h/D,
// A, P, R, B, v and Q; without water, the empty pipe and a note why. Paints into any
// QPainter (a widget, an image, a printed page) within the given rectangle.

#include <QRectF>

#include "curves/pipe_picture.h"

class QFont;
class QPainter;
class QPalette;

namespace ovra {

// `font` for the labels, `palette` for the pipe, paper and text colours. Line widths and
// margins are in the painter's logical pixels; thin lines snap to its device pixels.
void paintSection(QPainter& painter, const QRectF& target, const curves::PipePicture& picture,
                  const QFont& font, const QPalette& palette);

}  // namespace ovra
