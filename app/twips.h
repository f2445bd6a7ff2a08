#pragma once
// Twips (1/1440 inch) to device-independent pixels at a screen's logical DPI.

#include <QRect>
#include <cmath>

#include "panel/controls.h"

namespace ovra {

inline constexpr double kTwipsPerInch = 1440;

// A position in pixels, rounded to the nearest pixel.
inline int twipsToPixels(int twips, double dotsPerInch) {
  return static_cast<int>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

// Both edges are rounded, not the width, so neighbouring controls that touch in twips still
// touch in pixels.
inline QRect twipsToPixels(const Geometry& g, double dpiX, double dpiY) {
  const int left = twipsToPixels(g.left, dpiX);
  const int top = twipsToPixels(g.top, dpiY);
  return QRect(left, top, twipsToPixels(g.left + g.width, dpiX) - left,
               twipsToPixels(g.top + g.height, dpiY) - top);
}

}  // namespace ovra
