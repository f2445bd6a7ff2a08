// Speed of what the pane beside the panel computes after each event, and of the rating
// table, single thread, release build. Goals: the part-full curves of 200 points under 1 ms,
// so that computing the pane's picture takes a small part of a 16 ms frame; the largest
// rating table well under a second.

#include <benchmark/benchmark.h>

#include "curves/part_full_curves.h"
#include "curves/pipe_picture.h"
#include "curves/rating_table.h"

namespace {

// A panel after a run with the flow law of code `formula`, at a filling of 60 %.
ovra::OvraCalculatorCtl runPanel(int formula) {
  ovra::OvraCalculatorCtl panel;
  panel.Initialize();
  panel.optFormula_Click(formula);
  panel.typeInput(3, "60");
  panel.txtInput_KeyPress(3, ovra::OvraCalculatorCtl::kEnterKey);
  return panel;
}

void BM_PartFullCurves(benchmark::State& state) {
  const ovra::OvraCalculatorCtl panel = runPanel(static_cast<int>(state.range(1)));
  const int points = static_cast<int>(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(ovra::curves::partFullCurves(panel.engine(), true, points));
}
BENCHMARK(BM_PartFullCurves)
    ->ArgNames({"points", "formula"})
    ->Args({ovra::curves::kCurvePointCount, ovra::code(ovra::Formula::PrandtlColebrook)})
    ->Args({ovra::curves::kCurvePointCount, ovra::code(ovra::Formula::ManningStrickler)})
    ->Unit(benchmark::kMicrosecond);

// The whole picture: the section's figures and labels and the curves.
void BM_PipePicture(benchmark::State& state) {
  const ovra::OvraCalculatorCtl panel = runPanel(ovra::code(ovra::Formula::PrandtlColebrook));
  for (auto _ : state) benchmark::DoNotOptimize(ovra::curves::pipePicture(panel));
}
BENCHMARK(BM_PipePicture)->Unit(benchmark::kMicrosecond);

// The largest rating table: 10,000 flow-rate runs, the filling from 0.01 % to 100 %.
void BM_RatingTable(benchmark::State& state) {
  const ovra::OvraCalculatorCtl panel = runPanel(ovra::code(ovra::Formula::PrandtlColebrook));
  const ovra::curves::RatingSelection selection = ovra::curves::ratingSelection(panel);
  constexpr std::size_t kFilling = 3;  // diameter, roughness, slope, filling
  for (auto _ : state)
    benchmark::DoNotOptimize(ovra::curves::ratingTable(selection, kFilling, {0.01, 100, 0.01}));
}
BENCHMARK(BM_RatingTable)->Unit(benchmark::kMillisecond);

}  // namespace
