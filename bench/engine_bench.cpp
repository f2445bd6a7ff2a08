// Engine speed, single thread, release build. Goals on the reference machine (15 cores,
// Debian 12): an uncached flow rate under 200 ns, a remembered FlowRate read under 20 ns,
// each solver at the default pipe under 5 µs. A bare unchecked kernel of the same formulas
// takes about 90 ns there, which leaves room for the checks and the records, not for waste.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/OvraCalculatorCls.h"

namespace {

using ovra::OvraCalculatorCls;

constexpr double kDiameters[2] = {0.3, 0.31};  // m; alternating, so every record misses

void BM_UncachedFlowRate(benchmark::State& state) {
  const OvraCalculatorCls engine;
  const auto formula = static_cast<std::int16_t>(state.range(0));
  int next = 0;
  for (auto _ : state) {
    next ^= 1;
    benchmark::DoNotOptimize(
        engine.calcFlowRate_(formula, kDiameters[next], 0.0005, 90, 0.005, 0.0000013, 0.8));
  }
}
BENCHMARK(BM_UncachedFlowRate)->ArgName("formula")->Arg(0)->Arg(1);

void BM_CachedFlowRate(benchmark::State& state) {
  OvraCalculatorCls engine;
  engine.Filling(0.8);
  benchmark::DoNotOptimize(engine.FlowRate());
  for (auto _ : state) benchmark::DoNotOptimize(engine.FlowRate());
}
BENCHMARK(BM_CachedFlowRate);

// Each solver at the default pipe (0.3 m full, 0.5 mm, 5 mm/m), for 50 l/s or 2 N/m².
using Solver = double (OvraCalculatorCls::*)(double) const;

void BM_Solver(benchmark::State& state, Solver solver, double target) {
  const OvraCalculatorCls engine;
  try {
    (engine.*solver)(target);
  } catch (const ovra::CalcError& error) {
    state.SkipWithError(error.what());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize((engine.*solver)(target));
}
BENCHMARK_CAPTURE(BM_Solver, findDiameter, &OvraCalculatorCls::findDiameter, 0.05);
BENCHMARK_CAPTURE(BM_Solver, findFilling, &OvraCalculatorCls::findFilling, 0.05);
BENCHMARK_CAPTURE(BM_Solver, findSlope, &OvraCalculatorCls::findSlope, 0.05);
BENCHMARK_CAPTURE(BM_Solver, findRoughness, &OvraCalculatorCls::findRoughness, 0.05);
BENCHMARK_CAPTURE(BM_Solver, findCriticalSlope, &OvraCalculatorCls::findCriticalSlope, 2.0);

void BM_Comments(benchmark::State& state) {
  const OvraCalculatorCls engine;
  benchmark::DoNotOptimize(engine.getComments());
  for (auto _ : state) benchmark::DoNotOptimize(engine.getComments());
}
BENCHMARK(BM_Comments);

// The reads of one flow-rate run of the panel, for a new input set each time.
void BM_FlowRateRun(benchmark::State& state) {
  OvraCalculatorCls engine;
  engine.Filling(0.8);
  int next = 0;
  for (auto _ : state) {
    next ^= 1;
    engine.Diameter(kDiameters[next]);
    benchmark::DoNotOptimize(engine.FlowRate());
    benchmark::DoNotOptimize(engine.FlowVelocity());
    benchmark::DoNotOptimize(engine.WettetArc());
    benchmark::DoNotOptimize(engine.WettetSection());
    benchmark::DoNotOptimize(engine.HydraulicRadius());
    benchmark::DoNotOptimize(engine.ReynoldsNumber());
    benchmark::DoNotOptimize(engine.getComments());
  }
}
BENCHMARK(BM_FlowRateRun);

}  // namespace
