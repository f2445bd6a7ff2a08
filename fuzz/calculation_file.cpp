// The calculation-file reader under any bytes. Nothing throws out of it; a file it reads
// holds finite given values of known boxes and a known selection, writes back to a file that
// reads as the same calculation, and opening it on a started panel either succeeds or is
// refused with a reason, never an exception.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "records/calculation_file.h"
#include "records/record_fields.h"

namespace ovra::fuzz {
namespace {

const OvraCalculatorCtl& startedPanel() {
  static const OvraCalculatorCtl panel = [] {
    OvraCalculatorCtl p(NumberLocale::deDE());
    p.Initialize();
    return p;
  }();
  return panel;
}

void checkRead(const records::Calculation& c, std::string_view bytes) {
  check(!records::functionKey(c.function).empty() && !records::formulaKey(c.formula).empty() &&
            !records::modeKey(c.mode).empty(),
        "a read selection is known", bytes);
  for (const records::GivenValue& given : c.given)
    check(isGiven(given.field) && std::isfinite(given.value),
          "a read value is finite and of a known box", bytes);
  records::Calculation again;
  check(!records::readCalculationFile(records::writeCalculationFile(c, {}), again) && again == c,
        "a read calculation writes back to the same", bytes);
  try {
    (void)records::checkApplicable(startedPanel(), c);
  } catch (...) {
    fail("opening a read calculation raises no exception", bytes);
  }
}

}  // namespace
}  // namespace ovra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ovra::records::Calculation c;
  std::optional<ovra::Refusal> refusal;
  try {
    refusal = ovra::records::readCalculationFile(bytes, c);
  } catch (...) {
    ovra::fuzz::fail("reading raises no exception", bytes);
  }
  if (refusal)
    ovra::fuzz::check(!refusal->message().empty(), "a refusal says why", bytes);
  else
    ovra::fuzz::checkRead(c, bytes);
  return 0;
}
