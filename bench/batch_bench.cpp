// Speed of a batch in-process: 100,000 flow-rate rows cut, parsed, run and formatted at 1, 2,
// 4, 8 and 15 jobs, as CSV, JSON and compact JSON, the output counted and dropped. The
// figures per row (items per second) show the work per row and how it scales with the
// threads; scripts/bench-batch times the program on a million rows, its files included.
// Goals on 15 cores: a million CSV rows in 0.25 s at the default --jobs, ten times one job;
// one job in 1.5 s; JSON within 1.3 times CSV.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>

#include "cli/batch_runner.h"
#include "cli/json_text.h"
#include "texts/texts.h"

namespace ovra::cli {
namespace {

constexpr int kRows = 100000;

const std::string& flowRateRows() {
  static const std::string text = [] {
    std::string rows = "function,diameter,roughness,slope,filling\n";
    char line[96];
    for (int i = 0; i < kRows; ++i) {
      std::snprintf(line, sizeof line, "flow-rate,%d,%.2f,%.1f,%.1f\n", 150 + (i * 7) % 1850,
                    0.1 + (i % 30) / 10.0, 0.5 + (i * 3) % 60 / 10.0, 10.0 + (i * 11) % 85);
      rows += line;
    }
    return rows;
  }();
  return text;
}

void batch(benchmark::State& state, JsonForm form) {
  const std::string& text = flowRateRows();
  displayLanguage();  // chosen before the threads start, as the batch command does
  const BatchSettings settings{',', form, static_cast<unsigned>(state.range(0))};
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
    CsvReader header(in, ',');
    std::vector<std::string> names;
    header.next(names);
    const BatchColumns columns(names, "bench");
    const BatchResult result = runRows(
        in, header, columns, settings,
        [&](std::span<const std::string_view> pieces) {
          for (const std::string_view out : pieces) bytes += out.size();
          return true;
        },
        [](std::uint64_t, std::uint64_t) {});
    std::fclose(in);
    benchmark::DoNotOptimize(result.tally.rows);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  state.counters["out_bytes_per_row"] =
      static_cast<double>(bytes) / static_cast<double>(state.iterations() * kRows);
}

void csv(benchmark::State& state) { batch(state, JsonForm::None); }
void json(benchmark::State& state) { batch(state, JsonForm::Full); }
void jsonCompact(benchmark::State& state) { batch(state, JsonForm::Compact); }

BENCHMARK(csv)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(15)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(json)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(15)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(jsonCompact)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(15)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// An input box's value in a full JSON line: written straight from its decimal text, against
// the long way (read as a double, written as the shortest text that reads back).
constexpr const char* kInputTexts[] = {"150", "0.1", "2.5", "42", "1850", "0.35", "60", "3.3"};

void jsonValueFromText(benchmark::State& state) {
  std::string line;
  for (auto _ : state) {
    line.clear();
    json::Writer writer(line, 256);
    for (const char* text : kInputTexts) benchmark::DoNotOptimize(writer.decimal(text));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(kInputTexts)));
}

void jsonValueThroughDouble(benchmark::State& state) {
  std::string line;
  for (auto _ : state) {
    line.clear();
    json::Writer writer(line, 256);
    for (const std::string_view text : kInputTexts) {
      double value = 0;
      std::from_chars(text.data(), text.data() + text.size(), value);
      writer.number(value);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(kInputTexts)));
}

BENCHMARK(jsonValueFromText);
BENCHMARK(jsonValueThroughDouble);

}  // namespace
}  // namespace ovra::cli
