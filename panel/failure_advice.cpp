#include "panel/failure_advice.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/engine_limits.h"
#include "texts/calc_error.h"
#include "texts/panel_message_texts.h"

namespace ovra {
namespace {

constexpr int kBisections = 200;  // halves a bracket far below any shown digit

// The pipe as the run left it in the engine; one member changed at a time.
struct Pipe {
  std::int16_t formula;
  double diameter, roughness, coeffManning, slope, viscosity, filling;

  explicit Pipe(const OvraCalculatorCls& e)
      : formula(static_cast<std::int16_t>(e.Formula())),
        diameter(e.Diameter()),
        roughness(e.Roughness()),
        coeffManning(e.CoeffManning()),
        slope(e.Slope()),
        viscosity(e.KinematicViscosity()),
        filling(e.Filling()) {}

  double flowRate(const OvraCalculatorCls& e) const {
    return e.calcFlowRate_(formula, diameter, roughness, coeffManning, slope, viscosity, filling);
  }
};

// A flow rate in l/s; below 1 l/s with the three places that keep a small flow from "0.0".
std::string flowText(double flowRate, const NumberLocale& locale) {
  const double litres = flowRate * fieldSpec(Field::FlowRate).factor;
  return formatPattern(litres, std::abs(litres) < 1 ? "#,##0.000" : "#,##0.0", locale);
}

std::string general(Field field, double engineValue, const NumberLocale& locale) {
  return generalText(engineValue * fieldSpec(field).factor, locale);
}

// What the pipe carries with `field` set to `value`, in the sentence `id`.
std::string carries(PanelMessageText id, const OvraCalculatorCls& e, Pipe pipe, Field field,
                    double value, const NumberLocale& locale) {
  if (field == Field::Filling) pipe.filling = value;
  if (field == Field::Slope) pipe.slope = value;
  if (field == Field::Roughness) pipe.roughness = value;
  return formatText(text(id), {general(field, value, locale), flowText(pipe.flowRate(e), locale)});
}

Pipe withDiameter(Pipe pipe, double diameter) {
  pipe.diameter = diameter;
  return pipe;
}

// The value in [lo, hi] at which `pipe` carries `target`, its member `member` varied; the
// flow rate rises with it, or falls when `falling`. None when the bracket holds no answer.
std::optional<Pipe> solved(const OvraCalculatorCls& e, Pipe pipe, double Pipe::*member, double lo,
                           double hi, double target, bool falling = false) {
  const auto enough = [&](double x) {
    pipe.*member = x;
    return (pipe.flowRate(e) >= target) != falling;
  };
  if (enough(lo) || !enough(hi)) return std::nullopt;
  for (int i = 0; i < kBisections && lo < hi; ++i) {
    const double mid = std::sqrt(lo * hi);  // the bracket spans decades
    (enough(mid) ? hi : lo) = mid;
  }
  pipe.*member = hi;
  return pipe;
}

// The pipe of the failed run with its unknown solved as the engine's solver found it.
std::optional<Pipe> failedPipe(const OvraCalculatorCls& e, Function function, double target) {
  const Pipe pipe(e);
  switch (function) {
    case Function::FlowRate:
      return pipe;
    case Function::Diameter:
      return solved(e, pipe, &Pipe::diameter, kMinDiameter / 1000, kMaxDiameter * 1000, target);
    case Function::Filling:
      return solved(e, pipe, &Pipe::filling, kMinFilling, kMaxFlowFilling, target);
    case Function::Slope:
      return solved(e, pipe, &Pipe::slope, kMinSlope, kMaxSlope, target);
    case Function::Roughness:
      return solved(e, pipe, &Pipe::roughness, kMinRoughness, kMaxRoughness, target, true);
    case Function::CriticalSlope:
      return std::nullopt;  // its slope follows from the shear stress, not from a flow rate
  }
  return std::nullopt;
}

// Which way the Reynolds number or the velocity of the failed run's flow must go.
std::string flowLimitAdvice(const OvraCalculatorCls& e, Function function, double target,
                            std::int32_t textId, const NumberLocale& locale) {
  const std::optional<Pipe> pipe = failedPipe(e, function, target);
  if (!pipe) return {};
  OvraCalculatorCls geometry = e;
  geometry.Diameter(pipe->diameter);
  geometry.Filling(pipe->filling);
  const double velocity = pipe->flowRate(e) / geometry.WettetSection();
  if (!std::isfinite(velocity)) return {};
  if (textId == kErrReynolds) {
    const double reynolds = velocity * pipe->diameter / pipe->viscosity;  // Re = v·D/ν
    const bool high = reynolds > kMaxReynolds;
    return formatText(
        text(high ? PanelMessageText::ReynoldsTooHigh : PanelMessageText::ReynoldsTooLow),
        {formatPattern(reynolds, reynolds < 100 ? "#,##0.00" : "#,##0", locale),
         formatPattern(high ? kMaxReynolds : kMinReynolds, "#,##0", locale)});
  }
  const bool high = velocity > kMaxVelocity;
  return formatText(
      text(high ? PanelMessageText::VelocityTooHigh : PanelMessageText::VelocityTooLow),
      {formatPattern(velocity, "#,##0.00", locale),
       generalText(high ? kMaxVelocity : kMinVelocity, locale)});
}

}  // namespace

Field unknownOf(Function function) {
  switch (function) {
    case Function::FlowRate:
      return Field::FlowRate;
    case Function::Diameter:
      return Field::Diameter;
    case Function::Filling:
      return Field::Filling;
    case Function::Slope:
    case Function::CriticalSlope:
      return Field::Slope;
    case Function::Roughness:
      return Field::Roughness;
  }
  return Field::FlowRate;
}

Field targetOf(Function function) {
  return function == Function::CriticalSlope ? Field::MinimumShearStress : Field::FlowRate;
}

std::string failureAdvice(const OvraCalculatorCls& e, Function function, double targetFlow,
                          std::int32_t textId, const NumberLocale& locale) {
  using enum PanelMessageText;
  const Pipe pipe(e);
  try {
    switch (textId) {
      case kErrFillingTooLow:
        return carries(FlowAtLowestFilling, e, pipe, Field::Filling, kMinFilling, locale);
      case kErrFillingTooHigh:
        return carries(FlowAtLargestFilling, e, pipe, Field::Filling, kMaxFlowFilling, locale);
      case kErrSlopeTooLow:
        return carries(FlowAtLowestSlope, e, pipe, Field::Slope, kMinSlope, locale);
      case kErrSlopeTooHigh:
        return carries(FlowAtHighestSlope, e, pipe, Field::Slope, kMaxSlope, locale);
      // The search's ends for the roughness, as findRoughness sets them.
      case kErrRoughnessTooLow:
        return carries(FlowWhenSmoothest, e, pipe, Field::Roughness,
                       std::max(pipe.diameter / kMaxDiameterPerRoughness, kMinRoughness), locale);
      case kErrRoughnessTooHigh:
        return carries(FlowWhenRoughest, e, pipe, Field::Roughness,
                       std::min(pipe.diameter / kMinDiameterPerRoughness, kMaxRoughness), locale);
      case kErrDiameter:  // the diameter function's target beyond every pipe
        if (function != Function::Diameter) return {};
        return formatText(text(DiametersCarry),
                          {general(Field::Diameter, kMinDiameter, locale),
                           general(Field::Diameter, kMaxDiameter, locale),
                           flowText(withDiameter(pipe, kMinDiameter).flowRate(e), locale),
                           flowText(withDiameter(pipe, kMaxDiameter).flowRate(e), locale)});
      case kErrReynolds:
      case kErrVelocity:
        return flowLimitAdvice(e, function, targetFlow, textId, locale);
      default:
        return {};
    }
  } catch (const CalcError&) {
    return {};  // a flow the unchecked law cannot evaluate has nothing more to tell
  }
}

}  // namespace ovra
