// Test main of the engine suite (display language English) and the English error texts.

#include <gtest/gtest.h>

#include <map>

#include "engine/engine_limits.h"
#include "tests/engine/expect_calc_error.h"
#include "texts/texts.h"

namespace ovra {

// Supplies the description half of an expected engine error; engineError() joins it with the
// number. The comparison in raises() is on whole strings, so each text here has to equal the
// raised one character for character, including its spacing, punctuation and spelling. Correcting
// a text on this side alone makes the tests that expect it fail.
std::string englishErrorText(int id) {
  // Built once, on the first call, and shared by later calls. A new error id that a test passes to
  // engineError() needs its entry here as well.
  static const std::map<int, std::string> kTexts = {
      {kErrFormula, "wrong input in formula"},
      {kErrDiameter, "invalid value : diameter < 50 mm or > 8000 mm"},
      {kErrRoughness, "invalid value : operating roughness < 0.001 mm or > 300 mm"},
      {kErrCoeffManning,
       "invalid value : Manning Strickler coefficient < 70 m^(1/3)/s or > 90 m^(1/3)/s"},
      {kErrRelRoughness,
       "invalid value: roughness/diameter < 1/80000 or roughness/diameter > 1/10"},
      {kErrSlope, "invalid value ; slope < 0.1 mm/m or > 480 mm/m"},
      {kErrFillingRange, "invalid value : partial fillling ratio < 0% or > 100 %"},
      {kErrLowFilling, "invalid value : partial filling ratio < 0.5 %"},
      {kErrReynolds, "invalid condition : Reynolds value < 2,320 or > 5,000,000"},
      {kErrVelocity, "invalid condition : flow velocity < 0.03 m/s or > 40 m/s"},
      {kErrFillingTooLow,
       "solution isn't possible! With the lowest filling ratio allowed (0.5 %), the possible "
       "flowrate is still larger than the flowrate searched for"},
      {kErrFillingTooHigh,
       "solution isn't possible! With the filling ratio at which the possible flowrate is at "
       "his maximum (94.09%), the flowrate searched for still can't be transported"},
      {kErrSlopeTooLow,
       "solution isn't possible! At the lowest slope allowed (0.1 mm/m), the possible flowrate "
       "still exceeds the  flowrate searched for"},
      {kErrSlopeTooHigh,
       "solution isn't possible! At the highest slope allowed 480 mm/m), the flowrate searched "
       "for can't be evacuated"},
      {kErrRoughnessTooLow,
       "solution isn't possible! At the lowest operating roughness allowed (Diameter/8000), the "
       "flowrate searched for can't be evacuated"},
      {kErrRoughnessTooHigh,
       "solution isn't possible! At the highest operating roughness allowed (Diameter/10), the "
       "possible flowrate is still larger than the flowrate searched for"},
      {kErrShearStress,
       "invalid value: minimum bottom shearing stress < 1.0 or > 3.0 (calculation of the "
       "critical slope only is possible with a minimum bottom shearing stress between 1.0 nd "
       "3.0 N/m2"},
      {kErrCriticalSlopeDiameter,
       "invalid value : diameter < 100 mm or > 1000 mm (determination of the critical slope is "
       "only possible for the diameters between 100 and 1000 mm"},
  };
  // An id without an entry throws std::out_of_range. That is not a CalcError, so raises() does not
  // catch it and the test fails, where operator[] on a plain map would have compared against an
  // empty text.
  return kTexts.at(id);
}

}  // namespace ovra

int main(int argc, char** argv) {
  // The expected error texts are English.
  ovra::setDisplayLanguage("en");
  ::testing::InitGoogleTest(&argc, argv);
  // The language has to be set before this point, since descriptions raised during the tests are
  // compared with the English table. The result is 0 when the tests pass and 1 otherwise, which
  // becomes the exit status.
  return RUN_ALL_TESTS();
}
