// The comment builder: numbered warnings and recommendations for the current state.

#include <charconv>
#include <string>
#include <string_view>

#include "engine/OvraCalculatorCls.h"
#include "engine/engine_constants.h"
#include "engine/engine_limits.h"
#include "texts/catalogue.h"
#include "texts/texts.h"

namespace ovra {
namespace {

constexpr double kVitrifiedClayRoughness = 0.0005;  // m, enough for vitrified clay pipes
constexpr double kMinDirectiveRoughness = 0.00003;  // m, EN 752-4
constexpr double kMaxDirectiveRoughness = 0.003;    // m, EN 752-4
constexpr double kHighVelocity = 5.0;               // m/s
constexpr double kSelfCleaningVelocity = 0.7;       // m/s, EN 752-4 in small pipes
constexpr double kSmallDiameter = 0.3;              // m
constexpr double kFlandersMinVelocity = 0.6;        // m/s
constexpr double kCorrosionConc = 1.0;              // mg/l at the outlet
constexpr double kMillimetresPerMetre = 1000;

constexpr int kWrnRoughnessRange = 201;
constexpr int kWrnSelfCleaning = 202;
constexpr int kWrnLowVelocity = 203;
constexpr int kWrnOverfilled = 204;
constexpr int kWrnCorrosion = 205;
constexpr int kWrnSulphideInflow = 206;
constexpr int kAdvSmoothWall = 301;
constexpr int kAdvHighVelocity = 302;

// Views, so that no piece is measured again for every entry.
constexpr std::string_view kEntrySeparator = "\r\n\r\n";  // a blank line between entries
constexpr std::string_view kLineBreak = "\r\n";           // entry 202 follows on the next line
constexpr std::string_view kIdEnd = "] ";

// The catalogue text is appended where it stands; a missing one raises as getText does.
void append(std::string& comments, std::string_view prefix, int id,
            std::string_view separator = kEntrySeparator) {
  if (!comments.empty()) comments += separator;
  comments += prefix;
  char number[12];  // written in place: no string made for it
  comments.append(number, std::to_chars(number, number + sizeof number, id).ptr);
  comments += kIdEnd;
  if (const auto text = findCatalogueText(ensureDisplayLanguage() * 1000 + id))
    comments += *text;
  else
    comments += getText(id);
}

void warn(std::string& comments, int id, std::string_view separator = kEntrySeparator) {
  append(comments, "[WRN", id, separator);
}

void advise(std::string& comments, int id) { append(comments, "[ADV", id); }

}  // namespace

// Every part of a condition is evaluated, as the comparisons themselves must reject a NaN
// property even where an earlier part already decides the outcome. The flow velocity is read
// once: every later read gives the run's remembered value again, and so does the sulphide
// model's, which is worked out once for both of its tests.
std::string OvraCalculatorCls::getComments() const {
  std::string comments;
  getComments(comments);
  return comments;
}

void OvraCalculatorCls::getComments(std::string& comments) const {
  comments.clear();
  const bool gravity = mSewerType == kGravityLine;
  const Real filling = mFilling;
  const Real roughness = mRoughness;
  const Real diameter = mDiameter;
  const Real slope = mSlope;

  const bool overfilled = filling > kMaxFlowFilling;
  if (gravity && overfilled) warn(comments, kWrnOverfilled);

  const bool rougherThanClay = roughness > kVitrifiedClayRoughness;
  if (gravity && rougherThanClay) advise(comments, kAdvSmoothWall);

  const bool belowDirective = roughness < kMinDirectiveRoughness;
  const bool aboveDirective = roughness > kMaxDirectiveRoughness;
  if ((gravity && belowDirective) || aboveDirective) warn(comments, kWrnRoughnessRange);

  const Real velocity = FlowVelocity();
  const bool fast = velocity > kHighVelocity;
  if (fast && gravity) advise(comments, kAdvHighVelocity);

  // 1/DN as a slope, DN being the diameter in mm.
  const bool selfCleaningSpeed = velocity <= kSelfCleaningVelocity;
  const bool small = diameter < kSmallDiameter;
  const Real minimumSlope = 1.0 / diameter / kMillimetresPerMetre;
  const bool flat = slope < minimumSlope;
  if (selfCleaningSpeed && gravity && small && flat) warn(comments, kWrnSelfCleaning, kLineBreak);

  const bool slow = velocity <= kFlandersMinVelocity;
  if (slow && gravity) warn(comments, kWrnLowVelocity);

  const SulphideOutcome sulphide = sulphideOutcome(velocity);
  if (sulphide.concOut >= kCorrosionConc) warn(comments, kWrnCorrosion);

  const Real concIn = mWaterSulphideConcIn;
  if (concIn >= sulphide.concLimit) warn(comments, kWrnSulphideInflow);
}

}  // namespace ovra
