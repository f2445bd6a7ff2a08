// Speed of a sulphide window run, single thread, release build: read and check the boxes,
// set the engine, every result, the warnings and the 65-point concentration curve. The live
// link runs one for every calculation of the calculator, so a run should stay well under a
// millisecond (goal: 100 µs on the reference machine), too short for a user to notice.

#include <benchmark/benchmark.h>

#include "sulphide/SulphideCalculatorCtl.h"

namespace {

using ovra::sulphide::Input;
using ovra::sulphide::SulphideCalculatorCtl;

// Alternating lengths, so that no remembered result of the engine is reused.
void BM_SulphideRun(benchmark::State& state) {
  SulphideCalculatorCtl window;
  window.Initialize();
  window.optConduit_Click(static_cast<int>(state.range(0)));
  window.typeInput(Input::Filling, "50");
  const char* lengths[2] = {"400", "401"};
  const char* times[2] = {"900", "901"};
  int next = 0;
  for (auto _ : state) {
    next ^= 1;
    window.typeInput(state.range(0) == 0 ? Input::Length : Input::DetentionTime,
                     state.range(0) == 0 ? lengths[next] : times[next]);
    window.txtInput_KeyPress(Input::Bod, SulphideCalculatorCtl::kEnterKey);
    benchmark::DoNotOptimize(window.resultValue(ovra::sulphide::Result::ConcOut));
  }
}
BENCHMARK(BM_SulphideRun)->ArgName("conduit")->Arg(0)->Arg(1);

}  // namespace
