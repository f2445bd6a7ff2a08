// The sulphide window's model under any sequence of events and typed texts, in each locale.
// Nothing throws out of an event; typing empties every result, the messages and the curve;
// every result shown is the engine's for exactly the texts of the shown boxes, and a run
// that shows no outlet concentration says why in the messages box.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "sulphide/SulphideCalculatorCtl.h"

namespace ovra::fuzz {
namespace {

using namespace sulphide;

constexpr int kMaxEvents = 64;

// Display-unit ranges a user types into each box, in the order of Input, a little beyond
// the accepted ones so that refusals come up too.
constexpr double kRanges[kInputCount][2] = {{40, 2000},  {0.001, 10},  {60, 95},     {0.05, 500},
                                            {-5, 105},   {5e-7, 2e-6}, {-10, 10000}, {-10, 1e5},
                                            {-10, 1000}, {-5, 45},     {-1, 20},     {-10, 3000},
                                            {-10, 600},  {-0.1, 1.1},  {-1, 50}};

const char* const kOddTexts[] = {"",    " ",     "-",   "abc",  "1e308", "-1e308", "1e-320",
                                 "-0",  "nan",   "inf", "0x10", "1e",    "1e400",  "0,5",
                                 "0.5", "1 000", "100", "1",    "0",     "\u00A0"};

std::string pickText(FuzzedDataProvider& data, Input input, const NumberLocale& locale) {
  const auto& range = kRanges[static_cast<std::size_t>(input)];
  switch (data.ConsumeIntegralInRange(0, 2)) {
    case 0:
      return generalText(data.ConsumeFloatingPointInRange(range[0], range[1]), locale);
    case 1:
      return data.PickValueInArray(kOddTexts);
    default:
      return data.ConsumeRandomLengthString(16);
  }
}

bool resultsEmpty(const SulphideCalculatorCtl& window) {
  for (const ResultSpec& item : resultSpecs())
    if (window.resultValue(item.id) || !window.txtResult(item.id).text().empty()) return false;
  return window.tMessages().text().empty() && window.profile().empty();
}

// Each shown result against an engine given the shown boxes' texts.
void checkResults(const SulphideCalculatorCtl& window, bool ran) {
  OvraCalculatorCls engine;
  engine.SewerType(static_cast<std::int16_t>(window.conduit()));
  engine.Formula(window.formula());
  for (const InputSpec& item : inputSpecs()) {
    if (!window.txtInput(item.id).visible || item.set == nullptr) continue;
    const auto value =
        outcomeOf([&] { return textToDouble(window.txtInput(item.id).text(), window.locale()); });
    if (!value.ok) {
      for (const ResultSpec& result : resultSpecs())
        check(!window.resultValue(result.id), "a box that is no number leaves no result",
              window.txtInput(item.id).text());
      return;
    }
    item.set(engine, value.value / item.scale);
  }
  for (const ResultSpec& item : resultSpecs()) {
    const auto shown = window.resultValue(item.id);
    if (!shown) continue;
    check(window.txtResult(item.id).visible, "a result only in a shown row", item.name);
    if (item.get == nullptr) continue;
    const auto expected = outcomeOf([&] { return item.get(engine); });
    check(expected.ok && expected.value == *shown, "a result is the engine's", item.name);
  }
  if (ran && !window.resultValue(Result::ConcOut))
    check(!window.tMessages().text().empty(), "a missing outlet concentration is explained",
          window.txtInput(Input::Filling).text());
}

void step(FuzzedDataProvider& data, SulphideCalculatorCtl& window) {
  const auto input = static_cast<Input>(data.ConsumeIntegralInRange<int>(0, kInputCount - 1));
  const int runsBefore = window.runsStarted();
  switch (data.ConsumeIntegralInRange(0, 5)) {
    case 0:
      window.optConduit_Click(data.ConsumeIntegralInRange(-1, 2));
      break;
    case 1:
      window.optFormula_Click(data.ConsumeIntegralInRange(-1, 2));
      break;
    case 2:
    case 3:
      window.typeInput(input, pickText(data, input, window.locale()));
      check(resultsEmpty(window), "typing empties every result", window.txtInput(input).text());
      return;
    case 4:
      window.txtInput_KeyPress(input, data.ConsumeIntegralInRange(0, 255));
      break;
    default:
      window.txtInput_Validate(input);
      break;
  }
  checkResults(window, window.runsStarted() != runsBefore);
}

}  // namespace
}  // namespace ovra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const ovra::NumberLocale locale = provider.PickValueInArray(ovra::fuzz::kLocales).locale;
  ovra::sulphide::SulphideCalculatorCtl window(locale);
  window.Initialize();
  for (int i = 0; i < ovra::fuzz::kMaxEvents && provider.remaining_bytes() > 0; ++i)
    ovra::fuzz::step(provider, window);
  return 0;
}
