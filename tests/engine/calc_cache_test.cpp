/*
 * Checks how an engine object remembers its results: a record holds the inputs of a computation
 * beside its result, and is replaced when other inputs are computed. Values come through the
 * public getters or, with chosen arguments, through Probe, and Probe::cache exposes the records.
 * Since a second call is what shows reuse, replacement or survival after an error, many tests fill
 * a record before the call they examine. The zeroed records of a new object match all-zero inputs,
 * which has a test of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/OvraCalculatorCls.h"
#include "engine/engine_constants.h"
#include "engine/engine_limits.h"
#include "tests/engine/engine_probe.h"
#include "tests/engine/expect_calc_error.h"

namespace ovra {
namespace {

constexpr double kNu = 0.0000013;  // m²/s

// The target 2x + 1 lies above x for the positive inputs used here, so the step goes upwards; for
// 0.3 the target is 1.6.
double nextUp(double x) { return std::nextafter(x, 2 * x + 1); }

TEST(CalcCache, NewObjectStartsWithEveryRecordZero) {
  const OvraCalculatorCls engine;
  const CalcCacheType zero{};
  // A byte comparison takes in any padding and would tell -0.0 from 0.0, which a comparison of
  // fields would not.
  EXPECT_EQ(std::memcmp(&Probe::cache(engine), &zero, sizeof zero), 0);
}

TEST(CalcCache, RepeatedReadsGiveTheIdenticalValue) {
  OvraCalculatorCls engine;
  engine.Filling(0.8);
  double (OvraCalculatorCls::*const reads[])() const = {&OvraCalculatorCls::FlowRate,
                                                        &OvraCalculatorCls::FlowVelocity,
                                                        &OvraCalculatorCls::ReynoldsNumber,
                                                        &OvraCalculatorCls::WettetSection,
                                                        &OvraCalculatorCls::WettetArc,
                                                        &OvraCalculatorCls::HydraulicDepth,
                                                        &OvraCalculatorCls::WaterSulphideConcOut,
                                                        &OvraCalculatorCls::WaterSulphideConcLimit};
  for (const auto read : reads) {
    const double first = (engine.*read)();
    EXPECT_EQ((engine.*read)(), first);
  }
}

// A change in the last bit of any input of a record makes it compute again, giving what a
// new object computes for the changed inputs.
TEST(CalcCache, ChangeInTheLastBitRecomputes) {
  struct Case {
    const char* name;
    // Setter and getter share one name, so the types of these two pointers select the overload for
    // the identical expressions in each row.
    void (OvraCalculatorCls::*set)(double);
    double (OvraCalculatorCls::*get)() const;
  };
  const Case cases[] = {
      {"diameter", &OvraCalculatorCls::Diameter, &OvraCalculatorCls::Diameter},
      {"roughness", &OvraCalculatorCls::Roughness, &OvraCalculatorCls::Roughness},
      {"slope", &OvraCalculatorCls::Slope, &OvraCalculatorCls::Slope},
      {"viscosity", &OvraCalculatorCls::KinematicViscosity, &OvraCalculatorCls::KinematicViscosity},
      {"filling", &OvraCalculatorCls::Filling, &OvraCalculatorCls::Filling},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OvraCalculatorCls engine;
    engine.Filling(0.7);
    // Fills the records with the unchanged inputs; without this read there would be no older
    // result to return by mistake.
    engine.FlowRate();
    const double changed = nextUp((engine.*c.get)());
    (engine.*c.set)(changed);
    // Filling is set before the changed input, so in the filling row the changed value replaces
    // 0.7 here just as it did in the engine.
    OvraCalculatorCls fresh;
    fresh.Filling(0.7);
    (fresh.*c.set)(changed);
    EXPECT_EQ(engine.FlowRate(), fresh.FlowRate());
    EXPECT_EQ(engine.ReynoldsNumber(), fresh.ReynoldsNumber());
    const auto& kept = Probe::cache(engine).prandtlColebrook;
    EXPECT_EQ(kept.diameter, engine.Diameter());
    EXPECT_EQ(kept.roughness, engine.Roughness());
    EXPECT_EQ(kept.slope, engine.Slope());
    EXPECT_EQ(kept.viscosity, engine.KinematicViscosity());
    EXPECT_EQ(kept.filling, engine.Filling());
  }
}

TEST(CalcCache, ManningStricklerRecordKeepsItsFourInputs) {
  OvraCalculatorCls engine;
  engine.Formula(kManningStrickler);
  engine.Filling(0.6);
  engine.CoeffManning(80);
  const double first = engine.FlowVelocity();
  engine.CoeffManning(nextUp(80));
  // A reference, so although it is bound before the second velocity read, the checks below see the
  // record as that read left it.
  const auto& kept = Probe::cache(engine).manningStrickler;
  EXPECT_NE(engine.FlowVelocity(), first);
  EXPECT_EQ(kept.coeff, nextUp(80));
  EXPECT_EQ(kept.diameter, 0.3);
  EXPECT_EQ(kept.slope, 0.005);
  EXPECT_EQ(kept.filling, 0.6);
}

TEST(CalcCache, FailingComputationLeavesTheRecordAsItWas) {
  const OvraCalculatorCls engine;
  const double area = Probe::wettedSection(engine, 0.3, 0.5);
  // A copy, not a reference: it has to hold the bytes from before the failing calls.
  const auto section = Probe::cache(engine).section;
  EXPECT_RAISES(Probe::wettedSection(engine, 0.3, 0), kDivisionByZero);
  EXPECT_RAISES(Probe::wettedSection(engine, 0.3, 2), engineError(kErrFillingRange));
  EXPECT_EQ(std::memcmp(&Probe::cache(engine).section, &section, sizeof section), 0);
  EXPECT_EQ(Probe::wettedSection(engine, 0.3, 0.5), area);

  Probe::velocityPC_(engine, 0.3, 0.0005, 0.005, kNu, 0.5);
  const auto prandtlColebrook = Probe::cache(engine).prandtlColebrook;
  // Zero viscosity fails in the Reynolds number, after the geometry succeeded.
  EXPECT_RAISES(Probe::velocityPC_(engine, 0.3, 0.0005, 0.005, 0, 0.5), kDivisionByZero);
  EXPECT_EQ(std::memcmp(&Probe::cache(engine).prandtlColebrook, &prandtlColebrook,
                        sizeof prandtlColebrook),
            0);
}

TEST(CalcCache, GeometryRecordsKeepTheirOwnInputPairs) {
  const OvraCalculatorCls engine;
  // The three calls use different pairs; if the records shared their inputs, the section would
  // show 0.5 and 0.7 from the last call.
  Probe::wettedSection(engine, 0.3, 0.5);
  Probe::wettedArc(engine, 0.4, 0.6);
  Probe::surfaceWidth(engine, 0.5, 0.7);
  const auto& cache = Probe::cache(engine);
  EXPECT_EQ(cache.section.diameter, 0.3);
  EXPECT_EQ(cache.section.filling, 0.5);
  EXPECT_EQ(cache.arc.diameter, 0.4);
  EXPECT_EQ(cache.arc.filling, 0.6);
  EXPECT_EQ(cache.width.diameter, 0.5);
  EXPECT_EQ(cache.width.filling, 0.7);
}

TEST(CalcCache, AllZeroFirstCallsAreAnsweredByTheZeroedRecords) {
  OvraCalculatorCls engine;
  // Zero inputs equal the zeroes in the untouched records, so the stored zero comes back without
  // the divisions that would fail.
  EXPECT_EQ(Probe::velocityPC_(engine, 0, 0, 0, 0, 0), std::make_pair(0.0, 0.0));
  EXPECT_EQ(Probe::velocityMS_(engine, 0, 0, 0, 0), 0.0);
  EXPECT_EQ(engine.calcFlowRate_(0, 0, 0, 0, 0, 0, 0), 0.0);
  // The stored build-up of 0 plus the inflow of 1.5 gives 1.5.
  EXPECT_EQ(Probe::sulphidePressure(engine, 0, 0, 0, 0, 1.5), 1.5);
  engine.Diameter(0);
  engine.Roughness(0);
  engine.Slope(0);
  engine.KinematicViscosity(0);
  engine.Filling(0);
  EXPECT_EQ(engine.ReynoldsNumber(), 0.0);
  // Once a record has been replaced, the same inputs compute, and fail.
  const OvraCalculatorCls used;
  used.FlowRate();
  EXPECT_RAISES(used.calcFlowRate_(0, 0, 0, 0, 0, 0, 0), kDivisionByZero);
  EXPECT_RAISES(used.calcFlowRate_(1, 0, 0, 0, 0, 0, 0), kDivisionByZero);
  Probe::sulphidePressure(used, 0.3, 180, 16, 900, 0);
  EXPECT_RAISES(Probe::sulphidePressure(used, 0, 0, 0, 0, 1.5), kDivisionByZero);
}

TEST(CalcCache, CheckedLawFailingAfterTheComputationHasReplacedTheRecord) {
  const OvraCalculatorCls engine;
  // The result is stored before the checked law tests it. Even at the 1.13 m/s that the default
  // pipe reaches, 1.13 · 0.3 / 1e-3 gives a Reynolds number of about 340.
  EXPECT_RAISES(Probe::velocityPC(engine, 0.3, 0.0005, 0.005, 1e-3, 1), engineError(kErrReynolds));
  EXPECT_EQ(Probe::cache(engine).prandtlColebrook.viscosity, 1e-3);
  // A full 8 m pipe has a hydraulic radius of 2 m, so the velocity is 90 · 2^(2/3) · √0.48, about
  // 99 m/s.
  EXPECT_RAISES(Probe::velocityMS(engine, 8, 90, 0.48, 1), engineError(kErrVelocity));
  EXPECT_EQ(Probe::cache(engine).manningStrickler.diameter, 8.0);
}

TEST(CalcCache, PressureRecordAddsTheInflowOnEveryCall) {
  const OvraCalculatorCls engine;
  const double buildUp = Probe::sulphidePressure(engine, 0.3, 180, 20, 3600, 0);
  // The build-up is stored without the inflow, so raising the inflow from 0 to 2 shifts the result
  // by 2 and leaves the stored figure alone.
  EXPECT_EQ(Probe::sulphidePressure(engine, 0.3, 180, 20, 3600, 2), buildUp + 2);
  EXPECT_EQ(Probe::cache(engine).sulphidePressure.buildUp, buildUp);
}

TEST(CalcCache, DefaultMethodsLeaveTheRecordsAlone) {
  OvraCalculatorCls engine;
  engine.Filling(0.5);
  engine.getComments();
  const CalcCacheType before = Probe::cache(engine);
  // Resetting inputs clears nothing; a record that no longer matches is replaced at a later
  // computation.
  engine.setDefaultWaterParameters();
  engine.setDefaultFilling();
  engine.setDefaultPipeMaterialParameters();
  EXPECT_EQ(std::memcmp(&Probe::cache(engine), &before, sizeof before), 0);
}

}  // namespace
}  // namespace ovra
