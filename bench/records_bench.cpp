// Speed of calculation files: reading a file as the window saves it, refusing the largest
// hostile file the limits let through, and opening a calculation on a started panel.
// Goal: opening a file takes well under a frame (16 ms), whatever its bytes.

#include <benchmark/benchmark.h>

#include "records/calculation_file.h"

namespace ovra::records {
namespace {

const std::string kSaved = R"({"format": "ovra-calculation", "version": 1,
  "program": "ovra-calculator 0.1.0", "saved": "2026-12-24T12:00:00Z", "language": "de",
  "selection": {"function": "diameter", "formula": "prandtl-colebrook", "mode": "simple"},
  "given": {"flow": 50.0, "roughness": 0.5, "slope": 5.0, "filling": 80.0},
  "results": {"diameter": 254.0, "flow": 49.8, "velocity": 1.15}, "messages": []})";

void readSavedFile(benchmark::State& state) {
  for (auto _ : state) {
    Calculation c;
    benchmark::DoNotOptimize(readCalculationFile(kSaved, c));
  }
}
BENCHMARK(readSavedFile);

// 64 kB of short texts in one array: every byte is parsed before the file is refused.
void refuseLargestHostileFile(benchmark::State& state) {
  std::string file = R"({"format": "ovra-calculation", "version": 1, "x": [)";
  while (file.size() + 8 < kMaxFileBytes) file += R"("abcd",)";
  file += "0]}";
  for (auto _ : state) {
    Calculation c;
    benchmark::DoNotOptimize(readCalculationFile(file, c));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(refuseLargestHostileFile);

void openOnAStartedPanel(benchmark::State& state) {
  OvraCalculatorCtl panel(NumberLocale::deDE());
  panel.Initialize();
  Calculation c;
  (void)readCalculationFile(kSaved, c);
  for (auto _ : state) {
    benchmark::DoNotOptimize(checkApplicable(panel, c));
    benchmark::DoNotOptimize(applyCalculation(panel, c));
  }
}
BENCHMARK(openOnAStartedPanel);

}  // namespace
}  // namespace ovra::records
