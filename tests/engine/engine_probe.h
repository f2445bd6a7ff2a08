/*
 * Forwards plain double arguments to the engine's geometry, flow-law, sulphide and corrosion
 * routines and hands their results back as plain doubles. The functions are static and take the
 * engine by const reference, so the probe holds no state of its own. Errors raised inside a
 * routine pass straight through to the test. The last two functions run no routine: they read the
 * release factor and the record of remembered results.
 */
#pragma once
// White-box access to the engine's private routines and remembered results, for tests that
// feed a routine exact arguments (a velocity of 1 m/s, a filling of 0) or look at a record.

#include <utility>

#include "engine/OvraCalculatorCls.h"

namespace ovra {

class OvraCalculatorClsProbe {
 public:
  using Cls = OvraCalculatorCls;

  static double wettedSection(const Cls& e, double d, double h) {
    return e.calcWettedSection(d, h).value();
  }
  static double wettedArc(const Cls& e, double d, double h) {
    return e.calcWettedArc(d, h).value();
  }
  static double surfaceWidth(const Cls& e, double d, double h) {
    return e.calcSurfaceWidth(d, h).value();
  }
  static double hydraulicRadius(const Cls& e, double d, double h) {
    return e.calcHydraulicRadius(d, h).value();
  }
  static double hydraulicDepth(const Cls& e, double d, double h) {
    return e.calcHydraulicDepth(d, h).value();
  }
  // Velocity and Reynolds number of the unchecked Prandtl-Colebrook law.
  static std::pair<double, double> velocityPC_(const Cls& e, double d, double k, double j,
                                               double nu, double h) {
    // One call yields both numbers, so the velocity and the Reynolds number belong to the same
    // computation.
    const auto result = e.calcVelocityPC_(d, k, j, nu, h);
    return {result.velocity.value(), result.reynolds.value()};
  }
  // As in the other flow-law forwards, h is the filling as a ratio, 0.5 for a half-full pipe, not
  // a depth in metres.
  static double velocityPC(const Cls& e, double d, double k, double j, double nu, double h) {
    return e.calcVelocityPC(d, k, j, nu, h).value();
  }
  static double velocityMS_(const Cls& e, double d, double kst, double j, double h) {
    return e.calcVelocityMS_(d, kst, j, h).value();
  }
  static double velocityMS(const Cls& e, double d, double kst, double j, double h) {
    return e.calcVelocityMS(d, kst, j, h).value();
  }
  static double flowVelocity(const Cls& e, std::int16_t formula, double d, double k, double kst,
                             double j, double nu, double h) {
    return e.calcFlowVelocity(formula, d, k, kst, j, nu, h).value();
  }
  static double flowRate(const Cls& e, std::int16_t formula, double d, double k, double kst,
                         double j, double nu, double h) {
    return e.calcFlowRate(formula, d, k, kst, j, nu, h).value();
  }
  static double roughnessFactor(const Cls& e, double roughness) {
    return e.calcRoughnessFactor(roughness).value();
  }
  // Outlet and limiting concentration of the gravity model.
  static std::pair<double, double> sulphideGravity(const Cls& e, double d, double j, double v,
                                                   double h, double bod, double temp, double time,
                                                   double concIn) {
    Real limit;
    // The routine writes the limiting concentration through its last argument, so it has to run
    // before limit is read in the return below.
    const Real out = e.calcSulphideGravity(d, j, v, h, bod, temp, time, concIn, limit);
    return {out.value(), limit.value()};
  }
  static double sulphidePressure(const Cls& e, double d, double bod, double temp, double time,
                                 double concIn) {
    return e.calcSulphidePressure(d, bod, temp, time, concIn).value();
  }
  static double fluxToAtmosphere(const Cls& e, double concOut, double j, double v, double release) {
    return e.calcFluxToAtmosphere(concOut, j, v, release).value();
  }
  static double fluxToPipeWall(const Cls& e, double d, double h, double flux) {
    return e.calcFluxToPipeWall(d, h, flux).value();
  }
  static double corrosionRate(const Cls& e, double concOut, double flux, double alkalinity) {
    return e.calcCorrosionRate(concOut, flux, alkalinity).value();
  }
  static double releaseFactor(const Cls& e) { return e.sulphideReleaseFactor; }
  // Hands out a reference, not a copy: the engine must outlive its use. A record has to be filled
  // by a calculation before it is worth reading, so call the engine first.
  static const CalcCacheType& cache(const Cls& e) { return e.CalcCache; }
};

using Probe = OvraCalculatorClsProbe;

}  // namespace ovra
