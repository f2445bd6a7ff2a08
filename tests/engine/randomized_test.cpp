// Random property sets, valid and absurd alike, through every computed property and method:
// each call gives a finite number or a CalcError, and an object that has computed many other
// sets before gives exactly what a new object gives for the same set.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/OvraCalculatorCls.h"
#include "texts/texts.h"

namespace ovra {
namespace {

constexpr std::uint64_t kSeed = 20240611;
// The sets are drawn in fixed shards, each from its own seed, and the shards run side by
// side: most calls end in an error, and 4.8 million raised errors take a while in one thread.
constexpr int kShards = 8;
constexpr int kSetsPerShard = 12500;      // 100,000 sets in all
constexpr int kMaxReportedFailures = 10;  // per shard
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct PropertySet {
  double formulaInput;  // given to the Formula setter, which may refuse it
  double diameter, roughness, coeffManning, slope, length, filling, viscosity;
  double waterTemp, waterBOD, concIn, residenceTime, density, cement, cementCaO;
  std::int16_t sewerType, sewageType;
  double targetFlowRate, minimumTension;  // solver arguments
  std::int16_t rateFormula;               // calcFlowRate_ arguments
  double rateArgs[6];
};

std::string describe(const PropertySet& p) {
  std::ostringstream out;
  out.precision(17);
  out << "formula " << p.formulaInput << " D " << p.diameter << " k " << p.roughness << " kst "
      << p.coeffManning << " J " << p.slope << " L " << p.length << " h " << p.filling << " nu "
      << p.viscosity << " T " << p.waterTemp << " BOD " << p.waterBOD << " Sin " << p.concIn
      << " t " << p.residenceTime << " rho " << p.density << " c " << p.cement << " CaO "
      << p.cementCaO << " sewer " << p.sewerType << " sewage " << p.sewageType << " Q "
      << p.targetFlowRate << " tau " << p.minimumTension << " rate(" << p.rateFormula;
  for (const double arg : p.rateArgs) out << ", " << arg;
  out << ")";
  return out.str();
}

class SetGenerator {
 public:
  explicit SetGenerator(std::uint64_t seed) : rng_(seed) {}

  PropertySet fresh() {
    PropertySet p;
    const double formulas[] = {0, 0, 0, 1, 1, 1, 0.5, 1.5, 2, -1, kNaN, 40000, 0.4};
    p.formulaInput = pick(formulas);
    for (int field = 0; field < kFields; ++field) redraw(p, field);
    return p;
  }

  // The previous set with one or two properties drawn anew, so that remembered results of
  // the unchanged inputs are met again.
  PropertySet mutate(PropertySet p) {
    const int changes = chance(0.5) ? 1 : 2;
    for (int i = 0; i < changes; ++i) redraw(p, int(uniform(0, kFields)));
    return p;
  }

 private:
  static constexpr int kFields = 22;

  void redraw(PropertySet& p, int field) {
    const double codes[] = {0, 0, 0, 0, 1, 1, 2, -1};
    switch (field) {
      case 0:
        p.diameter = value(0.3, 0.02, 10);
        break;
      case 1:
        p.roughness = value(0.0005, 1e-6, 0.4);
        break;
      case 2:
        p.coeffManning = value(90, 60, 100);
        break;
      case 3:
        p.slope = value(0.005, 1e-5, 0.6);
        break;
      case 4:
        p.length = value(100, 0, 5000);
        break;
      case 5:
        p.filling = value(chance(0.5) ? 1.0 : 0.5, 0, 1.05);
        break;
      case 6:
        p.viscosity = value(0.0000013, 1e-7, 1e-4);
        break;
      case 7:
        p.waterTemp = value(16, -10, 40);
        break;
      case 8:
        p.waterBOD = value(180, 0, 1000);
        break;
      case 9:
        p.concIn = value(0, 0, 10);
        break;
      case 10:
        p.residenceTime = value(900, 0, 1e5);
        break;
      case 11:
        p.density = value(2400, 500, 4000);
        break;
      case 12:
        p.cement = value(400, 0, 800);
        break;
      case 13:
        p.cementCaO = value(0.64, 0, 1);
        break;
      case 14:
        p.sewerType = std::int16_t(pick(codes));
        break;
      case 15:
        p.sewageType = std::int16_t(pick(codes));
        break;
      case 16:
        p.targetFlowRate = value(0.05, 1e-4, 5);
        break;
      case 17:
        p.minimumTension = value(2, 0.5, 3.5);
        break;
      case 18:
        p.rateFormula = std::int16_t(pick(codes));
        break;
      case 19:
        p.rateArgs[0] = value(0.3, 0.02, 10);
        p.rateArgs[1] = value(0.0005, 1e-6, 0.4);
        break;
      case 20:
        p.rateArgs[2] = value(90, 60, 100);
        p.rateArgs[3] = value(0.005, 1e-5, 0.6);
        break;
      default:
        p.rateArgs[4] = value(0.0000013, 1e-7, 1e-4);
        p.rateArgs[5] = value(0.5, 0, 1.05);
    }
  }

  // A value of a property whose usual values lie between lo and hi: mostly plausible, often
  // exactly the default, and otherwise 0, negative, huge, tiny, NaN, infinite or one bit off.
  double value(double usual, double lo, double hi) {
    const double kind = uniform(0, 100);
    const double sign = chance(0.5) ? 1 : -1;
    if (kind < 35) return uniform(lo, hi);
    if (kind < 50) return usual;
    if (kind < 56) return 0.0;
    if (kind < 58) return -0.0;
    if (kind < 64) return -uniform(lo, hi);
    if (kind < 70) return sign * std::pow(10.0, uniform(30, 308));
    if (kind < 74) return sign * std::pow(10.0, -uniform(300, 323));
    if (kind < 79) return kNaN;
    if (kind < 84) return sign * kInf;
    if (kind < 92) return std::nextafter(usual, sign * kInf);
    return sign * std::pow(10.0, uniform(-20, 20));
  }

  double uniform(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(rng_); }
  bool chance(double p) { return uniform(0, 1) < p; }
  template <std::size_t N>
  double pick(const double (&values)[N]) {
    return values[std::size_t(uniform(0, N)) % N];
  }

  std::mt19937_64 rng_;
};

// What one call gave: a number, a text, or an error.
struct Outcome {
  bool raised = false;
  std::int32_t number = 0;
  std::string text;  // error description or comment text
  double value = 0;
  bool finite() const { return raised || std::isfinite(value); }
  // Numbers compare with ==, so 0 and -0 are the same result.
  bool operator==(const Outcome& o) const {
    return raised == o.raised && number == o.number && text == o.text && value == o.value;
  }
};

std::string describe(const Outcome& o) {
  std::ostringstream out;
  out.precision(17);
  if (o.raised)
    out << "error " << o.number << " \"" << o.text << "\"";
  else
    out << o.value << " \"" << o.text << "\"";
  return out.str();
}

template <class Call>
Outcome capture(Call&& call) {
  Outcome outcome;
  try {
    call(outcome);
  } catch (const CalcError& error) {
    outcome = {true, error.number(), error.what(), 0};
  } catch (const std::exception& error) {
    outcome = {true, -1, std::string("not a CalcError: ") + error.what(), 0};
  }
  return outcome;
}

using Engine = OvraCalculatorCls;
struct Call {
  const char* name;
  std::function<void(const Engine&, const PropertySet&, Outcome&)> run;
};

Call property(const char* name, double (Engine::*get)() const) {
  return {name, [get](const Engine& e, const PropertySet&, Outcome& o) { o.value = (e.*get)(); }};
}

Call solver(const char* name, double (Engine::*find)(double) const, bool critical = false) {
  return {name, [find, critical](const Engine& e, const PropertySet& p, Outcome& o) {
            o.value = (e.*find)(critical ? p.minimumTension : p.targetFlowRate);
          }};
}

const std::vector<Call>& allCalls() {
  static const std::vector<Call> calls = {
      property("WettetSection", &Engine::WettetSection),
      property("WettetArc", &Engine::WettetArc),
      property("HydraulicRadius", &Engine::HydraulicRadius),
      property("HydraulicDepth", &Engine::HydraulicDepth),
      property("FlowVelocity", &Engine::FlowVelocity),
      property("FlowRate", &Engine::FlowRate),
      property("ReynoldsNumber", &Engine::ReynoldsNumber),
      property("SlidingTension", &Engine::SlidingTension),
      property("CriticalVelocity", &Engine::CriticalVelocity),
      {"ResidenceTime",
       [](const Engine& e, const PropertySet& p, Outcome& o) {
         o.value = e.ResidenceTime();
         // A pressure line reads back its stored residence time, whatever it holds.
         if (p.sewerType == 1) {
           const bool stored =
               o.value == p.residenceTime || (std::isnan(o.value) && std::isnan(p.residenceTime));
           o.value = stored ? 0 : kNaN;
         }
       }},
      property("WaterSulphideConcLimit", &Engine::WaterSulphideConcLimit),
      property("WaterSulphideConcOut", &Engine::WaterSulphideConcOut),
      property("getWaterSulphideConcOut", &Engine::getWaterSulphideConcOut),
      property("SulphideFluxToAtmosphere", &Engine::SulphideFluxToAtmosphere),
      property("SulphideFluxToPipeWall", &Engine::SulphideFluxToPipeWall),
      property("PipeWallCorrosionRate", &Engine::PipeWallCorrosionRate),
      property("PipeMaterialAlkalinity", &Engine::PipeMaterialAlkalinity),
      solver("findDiameter", &Engine::findDiameter),
      solver("findFilling", &Engine::findFilling),
      solver("findSlope", &Engine::findSlope),
      solver("findRoughness", &Engine::findRoughness),
      solver("findCriticalSlope", &Engine::findCriticalSlope, true),
      {"getComments",
       [](const Engine& e, const PropertySet&, Outcome& o) { o.text = e.getComments(); }},
      {"calcFlowRate_",
       [](const Engine& e, const PropertySet& p, Outcome& o) {
         const double* a = p.rateArgs;
         o.value = e.calcFlowRate_(p.rateFormula, a[0], a[1], a[2], a[3], a[4], a[5]);
       }},
  };
  return calls;
}

void apply(Engine& e, const PropertySet& p, double formula) {
  e.Formula(formula);
  e.Diameter(p.diameter);
  e.Roughness(p.roughness);
  e.CoeffManning(p.coeffManning);
  e.Slope(p.slope);
  e.Length(p.length);
  e.Filling(p.filling);
  e.KinematicViscosity(p.viscosity);
  e.WaterTemp(p.waterTemp);
  e.WaterBOD(p.waterBOD);
  e.WaterSulphideConcIn(p.concIn);
  e.ResidenceTime(p.residenceTime);
  e.PipeWallMaterialDensity(p.density);
  e.PipeWallCementContent(p.cement);
  e.PipeWallCementCaOContent(p.cementCaO);
  e.SewerType(p.sewerType);
  e.SewageType(p.sewageType);
}

// The one case where a new object may answer differently: inputs that are all exactly 0 for
// a remembering routine are answered by its zeroed record, not computed. The geometry (and
// with it both flow laws) is keyed on the diameter and filling, the pressure model on the
// diameter, BOD, temperature and residence time.
bool meetsZeroedRecord(const PropertySet& p, const char* call) {
  if (std::string(call) == "calcFlowRate_") return p.rateArgs[0] == 0 && p.rateArgs[5] == 0;
  const bool section = p.diameter == 0 && p.filling == 0;
  const bool pressure =
      p.diameter == 0 && p.waterBOD == 0 && p.waterTemp == 0 && p.residenceTime == 0;
  return section || pressure;
}

struct ShardResult {
  std::vector<std::string> failures;  // the first few, with their sets
  int failureCount = 0;
  int zeroedRecordAnswers = 0;
};

ShardResult runShard(int shard) {
  ShardResult result;
  SetGenerator generator(kSeed + shard);
  Engine used;  // computes every set in turn, so its records hold earlier results
  PropertySet set = generator.fresh();
  const auto fail = [&](const std::string& what) {
    if (++result.failureCount <= kMaxReportedFailures)
      result.failures.push_back(what + "\n  set: " + describe(set));
  };
  for (int i = 0; i < kSetsPerShard && result.failureCount <= kMaxReportedFailures; ++i) {
    set = i % 2 ? generator.mutate(set) : generator.fresh();
    const Outcome setUsed = capture([&](Outcome& o) {
      used.Formula(set.formulaInput);
      o.value = used.Formula();
    });
    const Outcome setFresh = capture([&](Outcome& o) {
      Engine fresh;
      fresh.Formula(set.formulaInput);
      o.value = fresh.Formula();
    });
    if (!(setUsed.raised ? setUsed == setFresh : setUsed.value == setFresh.value))
      fail("Formula setter: " + describe(setUsed) + " vs " + describe(setFresh));
    const double formula = used.Formula();  // unchanged where the setter refused
    apply(used, set, formula);
    for (const Call& call : allCalls()) {
      const Outcome a = capture([&](Outcome& o) { call.run(used, set, o); });
      Engine fresh;
      apply(fresh, set, formula);
      const Outcome b = capture([&](Outcome& o) { call.run(fresh, set, o); });
      if (!a.finite() || !b.finite() || a.number == -1 || b.number == -1)
        fail(std::string(call.name) + " gave " + describe(a) + " / " + describe(b));
      else if (!(a == b)) {
        if (meetsZeroedRecord(set, call.name))
          ++result.zeroedRecordAnswers;
        else
          fail(std::string(call.name) + ": " + describe(a) + " after earlier sets, " + describe(b) +
               " on a new object");
      }
    }
  }
  return result;
}

TEST(RandomizedProperties, EveryCallIsFiniteOrRaisesAndIgnoresEarlierSets) {
  getText(1);  // the display language is chosen once, before the shards start
  std::vector<ShardResult> results(kShards);
  std::vector<std::thread> workers;
  for (int shard = 0; shard < kShards; ++shard)
    workers.emplace_back([&results, shard] { results[shard] = runShard(shard); });
  for (auto& worker : workers) worker.join();
  int failures = 0;
  int zeroedRecordAnswers = 0;
  for (const auto& result : results) {
    for (const auto& failure : result.failures) ADD_FAILURE() << failure;
    failures += result.failureCount;
    zeroedRecordAnswers += result.zeroedRecordAnswers;
  }
  EXPECT_EQ(failures, 0);
  RecordProperty("ZeroedRecordAnswers", zeroedRecordAnswers);
}

}  // namespace
}  // namespace ovra
