#pragma once
// The engine's remembered results: one "last inputs -> results" record per remembering
// routine. A record is read only when every input equals the kept one exactly (==), and it
// is replaced as a whole only after its routine computed successfully. Every field starts at
// 0 and no record is ever reset, so a first call whose inputs are all 0 is answered with 0.

namespace ovra {

struct CalcCacheType {
  // calcWettedSection: wetted cross-section of the partly filled circle.
  struct Section {
    double diameter, filling;            // inputs: m, h/D
    double area;                         // result, m²
    double h, alpha, width, areaFactor;  // intermediates: h/D, half-angle (rad), B/D, A/D²
    bool holds(double d, double f) const { return diameter == d && filling == f; }
  };
  // calcWettedArc: wetted perimeter.
  struct Arc {
    double diameter, filling;  // inputs: m, h/D
    double arc;                // result, m
    double h, alpha, phi;      // intermediates: h/D, half-angle, central half-angle (rad)
    bool holds(double d, double f) const { return diameter == d && filling == f; }
  };
  // calcSurfaceWidth: width of the water surface.
  struct Width {
    double diameter, filling;  // inputs: m, h/D
    double width;              // result, m
    double h, alpha, phi;      // intermediates: h/D, half-angle, central half-angle (rad)
    bool holds(double d, double f) const { return diameter == d && filling == f; }
  };
  // calcVelocityPC_: Prandtl-Colebrook velocity of the partly filled pipe.
  struct PrandtlColebrook {
    double diameter, roughness, slope, viscosity, filling;  // inputs: m, m, m/m, m²/s, h/D
    double velocity, reynolds;                              // results: m/s, -
    double fullVelocity, fillingFactor;                     // full-pipe m/s, (R/Rfull)^0.625
    bool holds(double d, double k, double j, double nu, double f) const {
      return diameter == d && roughness == k && slope == j && viscosity == nu && filling == f;
    }
  };
  // calcVelocityMS_: Manning-Strickler velocity.
  struct ManningStrickler {
    double diameter, coeff, slope, filling;  // inputs: m, m^(1/3)/s, m/m, h/D
    double velocity;                         // result, m/s
    bool holds(double d, double kst, double j, double f) const {
      return diameter == d && coeff == kst && slope == j && filling == f;
    }
  };
  // calcSulphideGravity: sulphide build-up in a gravity line.
  struct SulphideGravity {
    double diameter, slope, velocity, filling;  // inputs: m, m/m, m/s, h/D
    double bod, temperature, time, concIn;      // inputs: mg/l, °C, s, mg/l
    double concLimit, concOut;                  // results, mg/l
    double arc, width, depth;                   // intermediates P, B, dm, m
    double bodEffect;                           // intermediate 1.07^(T - 20) × 0.0005 BOD
    bool holds(double d, double j, double v, double f, double b, double t, double s,
               double in) const {
      return diameter == d && slope == j && velocity == v && filling == f && bod == b &&
             temperature == t && time == s && concIn == in;
    }
  };
  // calcSulphidePressure: sulphide build-up in a pressure line (the inflow is not kept).
  struct SulphidePressure {
    double diameter, bod, temperature, time;  // inputs: m, mg/l, °C, s
    double buildUp;                           // result ΔS, mg/l
    bool holds(double d, double b, double t, double s) const {
      return diameter == d && bod == b && temperature == t && time == s;
    }
  };

  Section section;
  Arc arc;
  Width width;
  PrandtlColebrook prandtlColebrook;
  ManningStrickler manningStrickler;
  SulphideGravity sulphideGravity;
  SulphidePressure sulphidePressure;
};

}  // namespace ovra
