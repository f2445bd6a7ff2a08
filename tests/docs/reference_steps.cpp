/*
 * Maps the key of an intermediate value to a function that computes it from a finished run. Most
 * entries read a getter of the engine; others call internal routines through Probe and read the
 * records these leave, or work out a formula here. Routines that would change the engine or its
 * records run on a copy, because the context refers to the engine of the panel under test and
 * later steps still read it. Lookups go through findStep, and stepSpecs lists the table for error
 * messages.
 */
#include "tests/docs/reference_steps.h"

#include <cmath>
#include <stdexcept>

#include "curves/part_full_curves.h"
#include "tests/engine/engine_probe.h"

namespace ovra::docs {
namespace {

using Context = StepContext;
using Engine = OvraCalculatorCls;

double diameter(const Context& c) { return c.engine.Diameter(); }
double filling(const Context& c) { return c.engine.Filling(); }

// The geometry routines on a copy, so that their records hold this pipe's intermediates.
CalcCacheType::Section sectionRecord(const Context& c) {
  // The probe call must come before the cache is read, and on the same copy: it fills the section
  // record that is returned.
  const Engine copy = c.engine;
  Probe::wettedSection(copy, diameter(c), filling(c));
  return Probe::cache(copy).section;
}
CalcCacheType::Arc arcRecord(const Context& c) {
  const Engine copy = c.engine;
  Probe::wettedArc(copy, diameter(c), filling(c));
  return Probe::cache(copy).arc;
}
CalcCacheType::PrandtlColebrook colebrookRecord(const Context& c) {
  const Engine& e = c.engine;
  // As with the geometry records, the velocity routine runs first and leaves the full-pipe
  // velocity and the filling factor in the copy's cache.
  const Engine copy = e;
  Probe::velocityPC_(copy, e.Diameter(), e.Roughness(), e.Slope(), e.KinematicViscosity(),
                     e.Filling());
  return Probe::cache(copy).prandtlColebrook;
}

// s = sqrt(2 g J D), m/s
double shearVelocityTerm(const Context& c) {
  // 19.6133 is 2 * 9.80665, twice standard gravity. For J = 0.01 and D = 0.3 m the term is
  // sqrt(0.05884), about 0.2426 m/s.
  return std::sqrt(c.engine.Slope() * 19.6133 * c.engine.Diameter());
}

// A filling of 1.0 asks for the full pipe, while the formula and all other inputs stay those of
// the run, so Q/Qfull compares like with like.
double fullFlowRate(const Context& c) {
  const Engine& e = c.engine;
  return e.calcFlowRate_(static_cast<std::int16_t>(e.Formula()), e.Diameter(), e.Roughness(),
                         e.CoeffManning(), e.Slope(), e.KinematicViscosity(), 1.0);
}

// Repeats the solver's search on a copy to get its result before rounding; the engine itself
// already holds the rounded unknown.
double found(const Context& c) {
  Engine copy = c.engine;
  switch (c.function) {
    case 1:
      // The diameter search depends on where it begins. The copy holds the solution by now, so the
      // starting diameter is put back first.
      copy.Diameter(c.startDiameter);
      return copy.findDiameter(c.target);
    case 2:
      return copy.findFilling(c.target);
    case 3:
      return copy.findSlope(c.target);
    case 4:
      return copy.findRoughness(c.target);
    case 5:
      return copy.findCriticalSlope(c.minimumShear);
    default:
      // Reached for the other function codes, including the -1 of the sulphide window, so a
      // misplaced `found` row fails its test instead of giving a number.
      throw std::runtime_error("`found` belongs to a solver's example");
  }
}

// J0 = τ / ρ / g / R, m/m
double startSlope(const Context& c) {
  // For 2 N/m² and R = 0.075 m this gives 2 / 1000 / 9.80665 / 0.075, about 0.00272.
  return c.minimumShear / 1000 / 9.80665 / c.engine.HydraulicRadius();
}

// Everything but the slope stays as the run left it, so v-J0 and vc-J0 are both read at the same
// starting slope.
Engine atStartSlope(const Context& c) {
  Engine copy = c.engine;
  copy.Slope(startSlope(c));
  return copy;
}

double roughnessFactor(const Context& c) {
  return Probe::roughnessFactor(c.engine, c.engine.Roughness());
}

// The sulphide model's terms over the engine's values: M, X and E.
double bodTerm(const Context& c) {
  // The temperature factor is 1 at 20 degrees, so a BOD of 300 gives 0.15 there; each degree more
  // multiplies the result by 1.07.
  const Engine& e = c.engine;
  return std::pow(1.07, e.WaterTemp() - 20) * (e.WaterBOD() * 0.0005);
}
double flowTerm(const Context& c) {
  return std::pow(c.engine.FlowVelocity() * c.engine.Slope(), 0.375);
}
double decayTerm(const Context& c) {
  const Engine& e = c.engine;
  // The residence time is in seconds and is divided by 3600 to enter the exponent in hours.
  return std::exp(flowTerm(c) * ((e.ResidenceTime() / 3600) * 0.64) / e.HydraulicDepth());
}

// The curves are built anew on each call, so the three largest-flow keys do not depend on each
// other or on their order.
curves::CurvePoint largestFlow(const Context& c) {
  return curves::partFullCurves(c.engine, false).largestFlow;
}

// Lambdas without captures convert to plain function pointers, so the table can be constexpr; a
// new entry must take what it needs from the context. Keys have to match the document's text
// exactly, including case: "S-lim" is found and "s-lim" is not.
constexpr StepSpec kSteps[] = {
    {"alpha", [](const Context& c) { return sectionRecord(c).alpha; }},
    {"phi", [](const Context& c) { return arcRecord(c).phi; }},
    {"A", [](const Context& c) { return c.engine.WettetSection(); }},
    {"P", [](const Context& c) { return c.engine.WettetArc(); }},
    {"B", [](const Context& c) { return Probe::surfaceWidth(c.engine, diameter(c), filling(c)); }},
    {"R", [](const Context& c) { return c.engine.HydraulicRadius(); }},
    {"R-full", [](const Context& c) { return Probe::hydraulicRadius(c.engine, diameter(c), 1.0); }},
    {"dm", [](const Context& c) { return c.engine.HydraulicDepth(); }},
    {"s", shearVelocityTerm},
    {"x",
     [](const Context& c) {
       // The first summand is the viscous share, 2.51 ν / (D s), the second the wall's share, k /
       // (3.71 D). Both are dimensionless, with D and k in metres.
       const Engine& e = c.engine;
       return e.KinematicViscosity() * 2.51 / e.Diameter() / shearVelocityTerm(c) +
              e.Roughness() / 3.71 / e.Diameter();
     }},
    {"v-full", [](const Context& c) { return colebrookRecord(c).fullVelocity; }},
    {"f", [](const Context& c) { return colebrookRecord(c).fillingFactor; }},
    {"R^(2/3)", [](const Context& c) { return std::pow(c.engine.HydraulicRadius(), 2.0 / 3.0); }},
    {"v", [](const Context& c) { return c.engine.FlowVelocity(); }},
    {"Q", [](const Context& c) { return c.engine.FlowRate(); }},
    {"Re", [](const Context& c) { return c.engine.ReynoldsNumber(); }},
    {"Q-full", fullFlowRate},
    {"Q/Qfull", [](const Context& c) { return c.engine.FlowRate() / fullFlowRate(c); }},
    {"tau", [](const Context& c) { return c.engine.SlidingTension(); }},
    {"vc", [](const Context& c) { return c.engine.CriticalVelocity(); }},
    {"start", [](const Context& c) { return c.startDiameter; }},
    {"found", found},
    {"J0", startSlope},
    {"v-J0", [](const Context& c) { return atStartSlope(c).FlowVelocity(); }},
    {"vc-J0", [](const Context& c) { return atStartSlope(c).CriticalVelocity(); }},
    {"factor", roughnessFactor},
    {"J-search", [](const Context& c) { return found(c) / roughnessFactor(c); }},
    {"largest-flow-filling", [](const Context& c) { return largestFlow(c).filling; }},
    {"largest-flow-share", [](const Context& c) { return largestFlow(c).flowRatio; }},
    {"largest-flow-velocity-share", [](const Context& c) { return largestFlow(c).velocityRatio; }},
    {"t", [](const Context& c) { return c.engine.ResidenceTime(); }},
    {"M", bodTerm},
    {"X", flowTerm},
    {"E", decayTerm},
    {"S-lim", [](const Context& c) { return c.engine.WaterSulphideConcLimit(); }},
    {"S-out", [](const Context& c) { return c.engine.WaterSulphideConcOut(); }},
    {"F-atm", [](const Context& c) { return c.engine.SulphideFluxToAtmosphere(); }},
    {"F-wall", [](const Context& c) { return c.engine.SulphideFluxToPipeWall(); }},
    {"alkalinity", [](const Context& c) { return c.engine.PipeMaterialAlkalinity(); }},
    {"corrosion", [](const Context& c) { return c.engine.PipeWallCorrosionRate(); }},
};

}  // namespace

std::span<const StepSpec> stepSpecs() { return kSteps; }

// The pointer goes into the static table, so it stays valid for the whole program and callers
// never free it.
const StepSpec* findStep(std::string_view key) {
  for (const StepSpec& step : kSteps)
    if (step.key == key) return &step;
  return nullptr;
}

}  // namespace ovra::docs
