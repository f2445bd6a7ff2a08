#include "curves/part_full_curves.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/checked_real.h"
#include "engine/engine_constants.h"

namespace ovra::curves {
namespace {

// The largest flow rate of a circular pipe lies between these fillings for both flow laws
// (about 93.8 % for Manning-Strickler, 94.09 % for Prandtl-Colebrook), and Q(h) has no other
// maximum there.
constexpr double kLargestFlowLow = 0.90;                  // h/D
constexpr double kLargestFlowHigh = 0.99;                 // h/D
constexpr double kLargestFlowTolerance = 1e-7;            // h/D
constexpr double kGoldenRatioShare = 0.6180339887498949;  // (sqrt(5) - 1) / 2

// The engine's flow law over the fillings of one pipe: every value from its own unchecked
// flow rate and its section getters, on the copy this holds.
class PipeCurves {
 public:
  explicit PipeCurves(OvraCalculatorCls engine) : engine_(std::move(engine)) {
    engine_.SewerType(kGravityLine);  // part-full curves are those of a gravity line
  }

  OvraCalculatorCls& engine() { return engine_; }

  double flowRate(double filling) const {
    return engine_.calcFlowRate_(static_cast<std::int16_t>(engine_.Formula()), engine_.Diameter(),
                                 engine_.Roughness(), engine_.CoeffManning(), engine_.Slope(),
                                 engine_.KinematicViscosity(), filling);
  }

  FullPipe full() {
    FullPipe pipe;
    pipe.flowRate = flowRate(1.0);
    engine_.Filling(1.0);
    pipe.wettedSection = engine_.WettetSection();
    pipe.hydraulicRadius = engine_.HydraulicRadius();
    pipe.velocity = (Real(pipe.flowRate) / pipe.wettedSection).value();
    return pipe;
  }

  // The state at `filling` with the flow rate and velocity given, as shares of `full`.
  CurvePoint point(double filling, double flow, double velocity, const FullPipe& full) {
    CurvePoint p{filling, flow, velocity};
    p.flowRatio = (Real(flow) / full.flowRate).value();
    p.velocityRatio = (Real(velocity) / full.velocity).value();
    if (filling == 0.0) return p;  // empty: nothing flows, and the section has no radius
    engine_.Filling(filling);
    p.areaRatio = (Real(engine_.WettetSection()) / full.wettedSection).value();
    p.radiusRatio = (Real(engine_.HydraulicRadius()) / full.hydraulicRadius).value();
    return p;
  }

  // Velocity as the flow rate over the flow area, Q = v A read backwards.
  CurvePoint point(double filling, const FullPipe& full) {
    if (filling == 0.0) return point(0.0, 0.0, 0.0, full);
    const double flow = flowRate(filling);
    engine_.Filling(filling);
    const double velocity = (Real(flow) / engine_.WettetSection()).value();
    return point(filling, flow, velocity, full);
  }

  // Golden-section search for the filling of the largest flow rate. Assumes Q(h) has one
  // maximum in [kLargestFlowLow, kLargestFlowHigh]; ends when the bracket is narrower than
  // kLargestFlowTolerance and returns its midpoint.
  double largestFlowFilling() const {
    double low = kLargestFlowLow;
    double high = kLargestFlowHigh;
    double left = high - kGoldenRatioShare * (high - low);
    double right = low + kGoldenRatioShare * (high - low);
    double flowLeft = flowRate(left);
    double flowRight = flowRate(right);
    while (high - low > kLargestFlowTolerance) {
      if (flowLeft < flowRight) {
        low = left;
        left = right;
        flowLeft = flowRight;
        right = low + kGoldenRatioShare * (high - low);
        flowRight = flowRate(right);
      } else {
        high = right;
        right = left;
        flowRight = flowLeft;
        left = high - kGoldenRatioShare * (high - low);
        flowLeft = flowRate(left);
      }
    }
    return (low + high) / 2;
  }

 private:
  OvraCalculatorCls engine_;
};

void insertInOrder(std::vector<CurvePoint>& points, const CurvePoint& point) {
  const auto at =
      std::lower_bound(points.begin(), points.end(), point.filling,
                       [](const CurvePoint& p, double filling) { return p.filling < filling; });
  if (at != points.end() && at->filling == point.filling)
    *at = point;
  else
    points.insert(at, point);
}

}  // namespace

PartFullCurves partFullCurves(OvraCalculatorCls engine, bool withOperatingPoint, int pointCount) {
  if (pointCount < 2) throw std::invalid_argument("part-full curves need at least two points");
  PartFullCurves curves;
  curves.formula = static_cast<std::int16_t>(engine.Formula());
  const double operatingFilling = engine.Filling();
  PipeCurves pipe(std::move(engine));

  // The checked getters first, on the engine's own state, as the panel read them.
  std::optional<std::pair<double, double>> operating;  // Q, v
  if (withOperatingPoint) {
    try {
      operating.emplace(pipe.engine().FlowRate(), pipe.engine().FlowVelocity());
    } catch (const CalcError&) {
      // outside the law's checked ranges: no operating point to mark
    }
  }

  curves.full = pipe.full();
  curves.points.reserve(static_cast<std::size_t>(pointCount) + 2);
  for (int i = 0; i < pointCount; ++i) {
    const double filling = i == pointCount - 1 ? 1.0 : double(i) / (pointCount - 1);
    curves.points.push_back(pipe.point(filling, curves.full));
  }
  curves.largestFlow = pipe.point(pipe.largestFlowFilling(), curves.full);
  insertInOrder(curves.points, curves.largestFlow);
  if (operating) {
    curves.operatingPoint =
        pipe.point(operatingFilling, operating->first, operating->second, curves.full);
    insertInOrder(curves.points, *curves.operatingPoint);
  }
  return curves;
}

}  // namespace ovra::curves
