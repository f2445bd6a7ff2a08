#pragma once
// Part-full curves of a circular pipe: flow rate, velocity, flow area and hydraulic radius as
// shares of their full-pipe values, against the filling ratio h/D, with the operating point
// and the filling of the largest flow rate. Every value comes from the engine's own routines,
// evaluated on a copy of the engine that is given, so the caller's engine and its remembered
// results stay as they were.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/OvraCalculatorCls.h"

namespace ovra::curves {

// One filling ratio and the pipe's state there; the ratios are shares of the full pipe.
struct CurvePoint {
  double filling = 0;        // h/D, 0 to 1
  double flowRate = 0;       // Q, m³/s
  double velocity = 0;       // v, m/s
  double flowRatio = 0;      // Q / Qfull
  double velocityRatio = 0;  // v / vfull
  double areaRatio = 0;      // A / Afull
  double radiusRatio = 0;    // R / Rfull
};

// The full pipe, h/D = 1, that the ratios are shares of.
struct FullPipe {
  double flowRate = 0;         // Qfull, m³/s
  double velocity = 0;         // vfull, m/s
  double wettedSection = 0;    // Afull, m²
  double hydraulicRadius = 0;  // Rfull, m
};

struct PartFullCurves {
  std::int16_t formula = 0;  // 0 Prandtl-Colebrook, 1 Manning-Strickler
  FullPipe full;
  // Ascending filling from 0 to 1: the evenly spaced fillings, with the largest flow rate
  // and the operating point among them.
  std::vector<CurvePoint> points;
  // Where Q / Qfull is largest: near the engine's kMaxFlowFilling, 94.09 %, the filling its
  // comments warn beyond.
  CurvePoint largestFlow;
  // The engine's own state with the checked FlowRate and FlowVelocity, when asked for and
  // they pass their checks.
  std::optional<CurvePoint> operatingPoint;
};

// Evenly spaced fillings, the ends included, unless the caller asks for another number.
inline constexpr int kCurvePointCount = 200;

// The curves for the pipe and flow law of `engine` (taken by value: a copy), with
// `pointCount` evenly spaced fillings (at least 2). With `withOperatingPoint`, the engine's
// own filling is marked. Raises CalcError when the flow law cannot be evaluated for the
// engine's pipe (an empty diameter, a negative slope, an unknown formula).
PartFullCurves partFullCurves(OvraCalculatorCls engine, bool withOperatingPoint,
                              int pointCount = kCurvePointCount);

}  // namespace ovra::curves
