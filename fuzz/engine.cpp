// The engine under any property values, NaN, infinities and extremes included. Bytes become a
// sequence of steps on one object: set a property, restore defaults, or call a computed
// property, solver or getComments. Every call returns a finite value or raises CalcError with
// a known number and its description; no call changes a property; a pressure line gates the
// hydraulic properties to 0. At the end a fresh object given the same properties answers
// every call as the used one did: its remembered results may only save work, never change
// an answer.
//
// One exception is by design: a remembered group starts zeroed, so a fresh object answers a
// first call whose inputs are all exactly 0 with 0. An object that has remembered other
// inputs computes instead. The check therefore also keeps a "warm" object, fresh but with
// every group filled from the defaults, and accepts a difference between fresh and used
// only where fresh and warm differ too, which needs a zero diameter.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/OvraCalculatorCls.h"
#include "engine/engine_limits.h"
#include "fuzz/fuzz_support.h"
#include "texts/texts.h"

namespace ovra::fuzz {
namespace {

using Engine = OvraCalculatorCls;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kMin = std::numeric_limits<double>::min();
constexpr double kTrueMin = std::numeric_limits<double>::denorm_min();

// Values no property should bring down the engine with.
constexpr double kExtremes[] = {0.0,
                                -0.0,
                                kNaN,
                                kInf,
                                -kInf,
                                kMax,
                                -kMax,
                                kMin,
                                -kMin,
                                kTrueMin,
                                1.0,
                                -1.0,
                                0.5,
                                1e-300,
                                1e300,
                                2.0,
                                1e-9,
                                kMaxFlowFilling,
                                kMinFilling,
                                kMinRoughness,
                                kMinSlope,
                                kMaxSlope,
                                kMaxDiameterPerRoughness,
                                kMinReynolds};

// A stored double property: the setter, its default and the range its values of use lie in.
struct DoubleProperty {
  const char* name;
  double standard;  // the default
  double low, high;
  void (*set)(Engine&, double);
  double (*get)(const Engine&);  // none where the getter computes (ResidenceTime)
};

template <void (Engine::*Set)(double)>
void setter(Engine& e, double value) {
  (e.*Set)(value);
}

template <double (Engine::*Get)() const>
double getter(const Engine& e) {
  return (e.*Get)();
}

const DoubleProperty kProperties[] = {
    {"Formula", 0, 0, 1, setter<&Engine::Formula>, getter<&Engine::Formula>},
    {"Diameter", 0.3, kMinDiameter, kMaxDiameter, setter<&Engine::Diameter>,
     getter<&Engine::Diameter>},
    {"Roughness", 0.0005, kMinRoughness, kMaxRoughness, setter<&Engine::Roughness>,
     getter<&Engine::Roughness>},
    {"CoeffManning", 90, kMinCoeffManning, kMaxCoeffManning, setter<&Engine::CoeffManning>,
     getter<&Engine::CoeffManning>},
    {"Slope", 0.005, kMinSlope, kMaxSlope, setter<&Engine::Slope>, getter<&Engine::Slope>},
    {"Length", 100, 1, 10000, setter<&Engine::Length>, getter<&Engine::Length>},
    {"Filling", 1.0, 0, 1, setter<&Engine::Filling>, getter<&Engine::Filling>},
    {"KinematicViscosity", 0.0000013, 0.0000005, 0.000002, setter<&Engine::KinematicViscosity>,
     getter<&Engine::KinematicViscosity>},
    {"WaterTemp", 16, 0, 40, setter<&Engine::WaterTemp>, getter<&Engine::WaterTemp>},
    {"WaterBOD", 180, 0, 1000, setter<&Engine::WaterBOD>, getter<&Engine::WaterBOD>},
    {"WaterSulphideConcIn", 0, 0, 10, setter<&Engine::WaterSulphideConcIn>,
     getter<&Engine::WaterSulphideConcIn>},
    {"ResidenceTime", 900, 0, 86400, setter<&Engine::ResidenceTime>, nullptr},
    {"PipeWallMaterialDensity", 2400, 1000, 3000, setter<&Engine::PipeWallMaterialDensity>,
     getter<&Engine::PipeWallMaterialDensity>},
    {"PipeWallCementContent", 400, 0, 600, setter<&Engine::PipeWallCementContent>,
     getter<&Engine::PipeWallCementContent>},
    {"PipeWallCementCaOContent", 0.64, 0, 1, setter<&Engine::PipeWallCementCaOContent>,
     getter<&Engine::PipeWallCementCaOContent>},
};
constexpr std::size_t kPropertyCount = std::size(kProperties);
constexpr std::size_t kFormula = 0;
constexpr std::size_t kDiameter = 1;
constexpr std::size_t kResidenceTime = 11;

// What the fuzzer has set, so that a fresh object can be given the same.
struct Properties {
  std::array<double, kPropertyCount> values{};
  std::int16_t sewerType = 0;
  std::int16_t sewageType = 0;
};

// Arguments of the methods that take some.
struct Arguments {
  double flowRate = 0.05;       // m³/s, the solvers' target
  double slidingTension = 2.0;  // N/m², the critical slope's minimum
  std::int16_t formula = 0;     // calcFlowRate_
  std::array<double, 6> flowLaw{0.3, 0.0005, 90, 0.005, 0.0000013, 0.5};
};

// What a call answers on a pressure line (SewerType 1) instead of computing.
enum class OnPressureLine { Computes, Zero, StoredValue };

struct Operation {
  const char* name;
  double (*call)(const Engine&, const Arguments&);
  OnPressureLine onPressureLine = OnPressureLine::Computes;
};

// A computed property, read without arguments.
template <double (Engine::*Get)() const>
double property(const Engine& e, const Arguments&) {
  return (e.*Get)();
}

// A solver of the target flow rate.
template <double (Engine::*Find)(double) const>
double solver(const Engine& e, const Arguments& a) {
  return (e.*Find)(a.flowRate);
}

const Operation kOperations[] = {
    {"WettetSection", property<&Engine::WettetSection>, OnPressureLine::Zero},
    {"WettetArc", property<&Engine::WettetArc>, OnPressureLine::Zero},
    {"HydraulicRadius", property<&Engine::HydraulicRadius>, OnPressureLine::Zero},
    {"HydraulicDepth", property<&Engine::HydraulicDepth>, OnPressureLine::Zero},
    {"FlowVelocity", property<&Engine::FlowVelocity>, OnPressureLine::Zero},
    {"FlowRate", property<&Engine::FlowRate>, OnPressureLine::Zero},
    {"ReynoldsNumber", property<&Engine::ReynoldsNumber>, OnPressureLine::Zero},
    {"SlidingTension", property<&Engine::SlidingTension>, OnPressureLine::Zero},
    {"CriticalVelocity", property<&Engine::CriticalVelocity>, OnPressureLine::Zero},
    {"ResidenceTime", property<&Engine::ResidenceTime>, OnPressureLine::StoredValue},
    {"WaterSulphideConcLimit", property<&Engine::WaterSulphideConcLimit>, OnPressureLine::Computes},
    {"WaterSulphideConcOut", property<&Engine::WaterSulphideConcOut>, OnPressureLine::Computes},
    {"getWaterSulphideConcOut", property<&Engine::getWaterSulphideConcOut>,
     OnPressureLine::Computes},
    {"SulphideFluxToAtmosphere", property<&Engine::SulphideFluxToAtmosphere>,
     OnPressureLine::Computes},
    {"SulphideFluxToPipeWall", property<&Engine::SulphideFluxToPipeWall>, OnPressureLine::Computes},
    {"PipeWallCorrosionRate", property<&Engine::PipeWallCorrosionRate>, OnPressureLine::Computes},
    {"PipeMaterialAlkalinity", property<&Engine::PipeMaterialAlkalinity>, OnPressureLine::Computes},
    {"findDiameter", solver<&Engine::findDiameter>},
    {"findFilling", solver<&Engine::findFilling>},
    {"findSlope", solver<&Engine::findSlope>},
    {"findRoughness", solver<&Engine::findRoughness>},
    {"findCriticalSlope",
     [](const Engine& e, const Arguments& a) { return e.findCriticalSlope(a.slidingTension); }},
    {"calcFlowRate_",
     [](const Engine& e, const Arguments& a) {
       const auto& v = a.flowLaw;
       return e.calcFlowRate_(a.formula, v[0], v[1], v[2], v[3], v[4], v[5]);
     }},
};
constexpr std::size_t kOperationCount = std::size(kOperations);
constexpr std::size_t kFindDiameter = 17;  // its trials halve the diameter
constexpr std::size_t kCalcFlowRate = 22;

void (*const kSetDefaults[])(Engine&) = {
    [](Engine& e) { e.setDefaultFormula(); },
    [](Engine& e) { e.setDefaultDiameter(); },
    [](Engine& e) { e.setDefaultRoughness(); },
    [](Engine& e) { e.setDefaultCoeffManning(); },
    [](Engine& e) { e.setDefaultSlope(); },
    [](Engine& e) { e.setDefaultLength(); },
    [](Engine& e) { e.setDefaultFilling(); },
    [](Engine& e) { e.setDefaultSewerType(); },
    [](Engine& e) { e.setDefaultResidenceTime(); },
    [](Engine& e) { e.setDefaultWaterParameters(); },
    [](Engine& e) { e.setDefaultPipeMaterialParameters(); },
};

bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// An error is an engine error with its catalogue text, or an arithmetic one.
void checkError(const CalcError& error, const char* call) {
  const std::int32_t n = error.number();
  if (n == kErrInvalidCall || n == kErrOverflow || n == kErrDivisionByZero) return;
  const std::int32_t id = n - engineErrorNumber(0);
  check(id >= 100 && id < 200, "a call raised an unknown error number", call);
  check(error.what() == getText(id), "an engine error without its catalogue text", call);
}

Outcome<double> run(const Engine& engine, const Operation& op, const Arguments& args) {
  try {
    const double value = op.call(engine, args);
    const bool stored = op.onPressureLine == OnPressureLine::StoredValue && engine.SewerType() == 1;
    check(std::isfinite(value) || stored, "a call returned a value that is not finite", op.name);
    return {true, value, 0};
  } catch (const CalcError& error) {
    checkError(error, op.name);
    return {false, 0.0, error.number()};
  }
}

Outcome<std::string> runComments(const Engine& engine) {
  try {
    return {true, engine.getComments(), 0};
  } catch (const CalcError& error) {
    checkError(error, "getComments");
    return {false, {}, error.number()};
  }
}

double pickValue(FuzzedDataProvider& data, const DoubleProperty& property) {
  switch (data.ConsumeIntegralInRange(0, 4)) {
    case 0:
      return data.ConsumeFloatingPointInRange(property.low, property.high);
    case 1:
      return data.PickValueInArray(kExtremes);
    case 2:
      return std::bit_cast<double>(data.ConsumeIntegral<std::uint64_t>());
    case 3:
      return data.PickValueInArray({property.low, property.high});
    default:
      return property.standard;
  }
}

std::int16_t pickCode(FuzzedDataProvider& data) {
  return data.ConsumeBool() ? data.ConsumeIntegralInRange<std::int16_t>(0, 1)
                            : data.ConsumeIntegral<std::int16_t>();
}

// The properties each setDefault method restores, by index into kProperties.
void restoreDefaults(Properties& p, std::size_t method) {
  const auto standard = [&](std::size_t i) { p.values[i] = kProperties[i].standard; };
  if (method <= 6) return standard(method);  // Formula to Filling, one each
  switch (method) {
    case 7:
      p.sewerType = 0;
      return;
    case 8:
      return standard(kResidenceTime);
    case 9:
      for (std::size_t i = 7; i <= 10; ++i) standard(i);
      p.sewageType = 0;
      return;
    default:
      for (std::size_t i = 12; i <= 14; ++i) standard(i);
  }
}

Properties defaultProperties() {
  Properties p;
  for (std::size_t i = 0; i < kPropertyCount; ++i) p.values[i] = kProperties[i].standard;
  return p;
}

void apply(Engine& engine, const Properties& p) {
  for (std::size_t i = 0; i < kPropertyCount; ++i) kProperties[i].set(engine, p.values[i]);
  engine.SewerType(p.sewerType);
  engine.SewageType(p.sewageType);
}

// Getters return what was set; Formula the stored integer, rounded half to even.
void checkProperties(const Engine& engine, const Properties& p) {
  for (std::size_t i = 0; i < kPropertyCount; ++i) {
    if (!kProperties[i].get) continue;  // ResidenceTime reads a computed time on a gravity line
    const double got = kProperties[i].get(engine);
    const bool same =
        i == kFormula ? got == std::nearbyint(p.values[i]) : sameBits(got, p.values[i]);
    check(same, "a getter does not return what was set", kProperties[i].name);
  }
  check(engine.SewerType() == p.sewerType && engine.SewageType() == p.sewageType,
        "a code getter does not return what was set", "SewerType/SewageType");
}

// A fresh object whose every remembered group holds a computed input set, none all zeros.
Engine warmEngine() {
  Engine engine;
  engine.Filling(0.5);
  for (const std::int16_t sewer : {0, 1}) {
    for (const double formula : {0.0, 1.0}) {
      engine.SewerType(sewer);
      engine.Formula(formula);
      // Between them these fill every group; the solvers may well find no answer here.
      for (const Operation& op : kOperations) {
        const std::string_view name = op.name;
        const bool fillsAGroup = name == "FlowRate" || name == "WettetArc" ||
                                 name == "HydraulicDepth" || name == "WaterSulphideConcOut";
        check(run(engine, op, Arguments{}).ok || !fillsAGroup, "the warm-up failed", op.name);
      }
    }
  }
  return engine;
}

// The used object and what the fuzzer has set on it.
class Session {
 public:
  void step(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange(0, 4)) {
      case 0:
        return setProperty(data);
      case 1:
        return setCode(data);
      case 2: {
        const auto method =
            data.ConsumeIntegralInRange<std::size_t>(0, std::size(kSetDefaults) - 1);
        kSetDefaults[method](engine_);
        return restoreDefaults(properties_, method);
      }
      case 3:
        return pickArguments(data);
      default:
        call(kOperations[data.ConsumeIntegralInRange<std::size_t>(0, kOperationCount - 1)]);
    }
  }

  // Every call on this object against a fresh and a warm one given the same properties.
  void compareWithFresh() {
    Engine fresh;
    static const Engine kWarm = warmEngine();
    Engine warm = kWarm;
    apply(fresh, properties_);
    apply(warm, properties_);
    for (std::size_t i = 0; i < kOperationCount; ++i) {
      const Operation& op = kOperations[i];
      const auto used = call(op);
      compare(used, run(fresh, op, args_), run(warm, op, args_), zeroDiameterIn(i), op.name);
    }
    const auto comments = runComments(engine_);
    compare(comments, runComments(fresh), runComments(warm), zeroDiameterIn(kOperationCount),
            "getComments");
  }

 private:
  void setProperty(FuzzedDataProvider& data) {
    const auto i = data.ConsumeIntegralInRange<std::size_t>(0, kPropertyCount - 1);
    const double value = pickValue(data, kProperties[i]);
    try {
      kProperties[i].set(engine_, value);
      properties_.values[i] = value;
    } catch (const CalcError& error) {
      // Only the formula code can be out of range for its 16-bit store.
      check(i == kFormula && error.number() == kErrOverflow, "a setter raised",
            kProperties[i].name);
      check(!(std::fabs(value) <= 32767), "Formula overflowed within range", "Formula");
    }
  }

  void setCode(FuzzedDataProvider& data) {
    const std::int16_t code = pickCode(data);
    if (data.ConsumeBool()) {
      engine_.SewerType(code);
      properties_.sewerType = code;
    } else {
      engine_.SewageType(code);
      properties_.sewageType = code;
    }
  }

  void pickArguments(FuzzedDataProvider& data) {
    args_.flowRate = pickValue(data, {"flow rate", 0.05, 0.0001, 20, nullptr, nullptr});
    args_.slidingTension = pickValue(data, {"shear stress", 2.0, 1.0, 3.0, nullptr, nullptr});
    args_.formula = pickCode(data);
    for (std::size_t i = 0; i < args_.flowLaw.size(); ++i) {
      static constexpr std::size_t kFlowLawProperty[] = {1, 2, 3, 4, 7, 6};
      args_.flowLaw[i] = pickValue(data, kProperties[kFlowLawProperty[i]]);
    }
  }

  Outcome<double> call(const Operation& op) {
    const auto outcome = run(engine_, op, args_);
    if (op.onPressureLine == OnPressureLine::Zero && properties_.sewerType != 0)
      check(outcome.ok && sameBits(outcome.value, 0.0), "a pressure line computed", op.name);
    if (op.onPressureLine == OnPressureLine::StoredValue && properties_.sewerType == 1)
      check(outcome.ok && sameBits(outcome.value, properties_.values[kResidenceTime]),
            "a pressure line does not read the stored value", op.name);
    checkProperties(engine_, properties_);
    return outcome;
  }

  // Whether call number `operation` (getComments after the table) can have asked a
  // remembered group with a zero diameter, the one way the zeroed start of a fresh object
  // shows: every group keeps the diameter among its inputs.
  bool zeroDiameterIn(std::size_t operation) const {
    return properties_.values[kDiameter] == 0.0 || operation == kFindDiameter ||
           (operation == kCalcFlowRate && args_.flowLaw[0] == 0.0);
  }

  // Equal values (0 and -0 alike, as the remembered groups compare them) or the same bits
  // (a stored NaN), or the same error.
  static bool same(const Outcome<double>& a, const Outcome<double>& b) {
    return a == b || (a.ok && b.ok && sameBits(a.value, b.value));
  }
  static bool same(const Outcome<std::string>& a, const Outcome<std::string>& b) { return a == b; }

  template <class T>
  static void compare(const Outcome<T>& used, const Outcome<T>& fresh, const Outcome<T>& warm,
                      bool zeroStartPossible, const char* name) {
    if (same(fresh, warm)) {
      check(same(used, fresh), "the used object answers differently from a fresh one", name);
      return;
    }
    check(zeroStartPossible, "a fresh and a warm object differ without a zero diameter", name);
  }

  Engine engine_;
  Properties properties_ = defaultProperties();
  Arguments args_;
};

constexpr int kMaxSteps = 48;

}  // namespace
}  // namespace ovra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  ovra::fuzz::Session session;
  for (int i = 0; i < ovra::fuzz::kMaxSteps && provider.remaining_bytes() > 0; ++i)
    session.step(provider);
  session.compareWithFresh();
  return 0;
}
