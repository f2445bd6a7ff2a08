#pragma once
// The hydraulic calculation engine for partly filled circular gravity sewer pipes, with a
// sulphide build-up and pipe-wall corrosion model. SI units throughout (m, m/m, m³/s, m/s,
// m²/s, N/m², °C, mg/l, s); the filling ratio h/D is a fraction from 0 to 1.
//
// Setters store their value unchecked. Computed getters and methods check their inputs when
// they run and raise ovra::CalcError (engine error 0x80040000 + text id, or an arithmetic
// error). Remembered intermediate results make repeated reads of one input set cheap.

#include <cstdint>
#include <string>

#include "engine/calc_cache.h"
#include "engine/checked_real.h"
#include "engine/range_checked.h"
#include "texts/calc_error.h"

namespace ovra {

class OvraCalculatorCls {
 public:
  OvraCalculatorCls();

  // Flow law code: 0 Prandtl-Colebrook, 1 Manning-Strickler. Stored as a 16-bit integer,
  // rounded half to even; outside -32768..32767 the setter raises an overflow error.
  void Formula(double pFormula);
  double Formula() const;
  // Inside diameter D, m.
  void Diameter(double pDiameter);
  double Diameter() const;
  // Operating roughness kb, m.
  void Roughness(double pRoughness);
  double Roughness() const;
  // Manning-Strickler coefficient kst, m^(1/3)/s.
  void CoeffManning(double pCoeffManning);
  double CoeffManning() const;
  // Bed slope J, m/m.
  void Slope(double pSlope);
  double Slope() const;
  // Length of the pipe run, m.
  void Length(double pLength);
  double Length() const;
  // Filling ratio h/D, 0 to 1.
  void Filling(double pFilling);
  double Filling() const;
  // Kinematic viscosity of the water, m²/s.
  void KinematicViscosity(double pKinematicViscosity);
  double KinematicViscosity() const;
  // Water temperature, °C.
  void WaterTemp(double pWaterTemp);
  double WaterTemp() const;
  // Biochemical oxygen demand, mg/l.
  void WaterBOD(double pWaterBOD);
  double WaterBOD() const;
  // Sulphide concentration of the inflowing water, mg/l.
  void WaterSulphideConcIn(double pWaterSulphideConcIn);
  double WaterSulphideConcIn() const;
  // Kind of conduit: 0 gravity line, 1 pressure line.
  void SewerType(std::int16_t pSewerType);
  std::int16_t SewerType() const;
  // Kind of wastewater: 0 mixed (combined) sewage, 1 foul sewage.
  void SewageType(std::int16_t pSewageType);
  std::int16_t SewageType() const;
  // Density of the pipe wall material, kg/m³.
  void PipeWallMaterialDensity(double pMaterialDensity);
  double PipeWallMaterialDensity() const;
  // Cement content of the wall material, kg/m³.
  void PipeWallCementContent(double pCementContent);
  double PipeWallCementContent() const;
  // CaO share of the cement, dimensionless.
  void PipeWallCementCaOContent(double pCementCaOContent);
  double PipeWallCementCaOContent() const;

  // Wetted cross-section, m².
  double WettetSection() const;
  // Wetted perimeter, m.
  double WettetArc() const;
  // Hydraulic radius A/P, m.
  double HydraulicRadius() const;
  // Hydraulic depth A/B, m.
  double HydraulicDepth() const;
  // Mean flow velocity by the selected law, m/s, with range checks.
  double FlowVelocity() const;
  // Flow rate, m³/s, with range checks.
  double FlowRate() const;
  // Prandtl-Colebrook Reynolds number, whatever Formula holds; no range checks.
  double ReynoldsNumber() const;
  // Mean bottom shear stress, N/m².
  double SlidingTension() const;
  // Critical velocity by SewageType, m/s.
  double CriticalVelocity() const;

  // Residence (detention) time, s: set for a pressure line; a gravity line reads
  // Length / FlowVelocity.
  void ResidenceTime(double pResidenceTime);
  double ResidenceTime() const;
  // Limiting sulphide concentration of a gravity line, mg/l (0 for a pressure line).
  double WaterSulphideConcLimit() const;
  // Sulphide concentration at the outlet, mg/l.
  double WaterSulphideConcOut() const;
  // The outlet concentration, computed from the checked velocity directly, mg/l.
  double getWaterSulphideConcOut() const;
  // Sulphide flux from the water surface to the sewer atmosphere, g/m²/h.
  double SulphideFluxToAtmosphere() const;
  // Sulphide flux onto the exposed pipe wall, g/m²/h.
  double SulphideFluxToPipeWall() const;
  // Corrosion rate of a cement-bound pipe wall, mm/yr.
  double PipeWallCorrosionRate() const;
  // Alkalinity of the wall material, dimensionless share.
  double PipeMaterialAlkalinity() const;

  void setDefaultFormula();
  void setDefaultDiameter();
  void setDefaultRoughness();
  void setDefaultCoeffManning();
  void setDefaultSlope();
  void setDefaultLength();
  void setDefaultFilling();
  void setDefaultSewerType();
  void setDefaultResidenceTime();
  // Viscosity, temperature, BOD, release factor, inflow sulphide and SewageType.
  void setDefaultWaterParameters();
  void setDefaultPipeMaterialParameters();

  // Inverse solvers: the value of the unknown at which the pipe carries pFlowRate (m³/s),
  // all other properties held fixed. They change no property.
  double findDiameter(double pFlowRate) const;   // m
  double findFilling(double pFlowRate) const;    // h/D
  double findSlope(double pFlowRate) const;      // m/m
  double findRoughness(double pFlowRate) const;  // m
  // Critical slope, m/m, for a minimum bottom shear stress in N/m².
  double findCriticalSlope(double minimumSlidingTension) const;
  // Numbered warnings and recommendations for the current state, CR LF separated.
  std::string getComments() const;
  // The same into `comments`, whose buffer is reused; on an error it holds a part of them.
  void getComments(std::string& comments) const;
  // Flow rate, m³/s, without range checks (the solvers' trial evaluation).
  double calcFlowRate_(std::int16_t pFormula, double pDiameter, double pRoughness,
                       double pCoeffManning, double pSlope, double pKinematicViscosity,
                       double pFilling) const;

  // FlowRate and the solvers again, with a failed range check given back as its text id in
  // place of the engine error they raise; the same value otherwise, and the same arithmetic
  // errors raised.
  RangeChecked<double> tryFlowRate() const;
  RangeChecked<double> tryFindDiameter(double pFlowRate) const;
  RangeChecked<double> tryFindFilling(double pFlowRate) const;
  RangeChecked<double> tryFindSlope(double pFlowRate) const;
  RangeChecked<double> tryFindRoughness(double pFlowRate) const;
  RangeChecked<double> tryFindCriticalSlope(double minimumSlidingTension) const;

 private:
  friend class OvraCalculatorClsProbe;  // white-box access for the engine's own tests

  // Velocity and Reynolds number of one Prandtl-Colebrook evaluation.
  struct VelocityPC {
    Real velocity;  // m/s
    Real reynolds;  // dimensionless
  };

  // Fills every property with its default (run once, at creation).
  void initialize();

  // Section geometry of the partly filled circle; arguments D (m) and h/D.
  Real calcWettedSection(Real diameter, Real filling) const;
  Real calcWettedArc(Real diameter, Real filling) const;
  Real calcSurfaceWidth(Real diameter, Real filling) const;
  Real calcHydraulicRadius(Real diameter, Real filling) const;
  Real calcHydraulicDepth(Real diameter, Real filling) const;

  // Flow laws; a trailing underscore marks the variant without range checks.
  Real calcFlowVelocity(std::int16_t formula, Real diameter, Real roughness, Real coeffManning,
                        Real slope, Real kinematicViscosity, Real filling) const;
  Real calcFlowVelocity_(std::int16_t formula, Real diameter, Real roughness, Real coeffManning,
                         Real slope, Real kinematicViscosity, Real filling) const;
  Real calcVelocityPC(Real diameter, Real roughness, Real slope, Real kinematicViscosity,
                      Real filling) const;
  VelocityPC calcVelocityPC_(Real diameter, Real roughness, Real slope, Real kinematicViscosity,
                             Real filling) const;
  Real calcVelocityMS(Real diameter, Real coeffManning, Real slope, Real filling) const;
  Real calcVelocityMS_(Real diameter, Real coeffManning, Real slope, Real filling) const;
  Real calcFlowRate(std::int16_t formula, Real diameter, Real roughness, Real coeffManning,
                    Real slope, Real kinematicViscosity, Real filling) const;
  // The checked laws, dispatcher and flow rate with a failed range check given back, not
  // raised.
  RangeChecked<Real> tryVelocityPC(Real diameter, Real roughness, Real slope,
                                   Real kinematicViscosity, Real filling) const;
  RangeChecked<Real> tryVelocityMS(Real diameter, Real coeffManning, Real slope,
                                   Real filling) const;
  RangeChecked<Real> tryFlowVelocity(std::int16_t formula, Real diameter, Real roughness,
                                     Real coeffManning, Real slope, Real kinematicViscosity,
                                     Real filling) const;
  RangeChecked<Real> tryFlowRate(std::int16_t formula, Real diameter, Real roughness,
                                 Real coeffManning, Real slope, Real kinematicViscosity,
                                 Real filling) const;

  // Bottom shear stress (N/m²) and critical velocity (m/s).
  Real calcCriticalVelocity(Real diameter, Real filling, Real slope, std::int16_t sewageType) const;
  Real calcSlidingTension(Real diameter, Real filling, Real slope) const;

  // Roughness correction of the critical slope; roughness in m.
  Real calcRoughnessFactor(Real roughness) const;
  Real calcInterpolation(Real x, Real x1, Real y1, Real x2, Real y2) const;

  // Sulphide build-up, mg/l; residence time in s. The gravity model passes the limiting
  // concentration back through `concLimit`.
  Real calcSulphideGravity(Real diameter, Real slope, Real velocity, Real filling, Real bod,
                           Real temperature, Real residenceTime, Real concIn,
                           Real& concLimit) const;
  Real calcSulphidePressure(Real diameter, Real bod, Real temperature, Real residenceTime,
                            Real concIn) const;
  // The outlet and limiting concentrations (mg/l) of the line, as WaterSulphideConcOut and
  // WaterSulphideConcLimit give them, on a flow velocity (m/s) already read.
  struct SulphideOutcome {
    Real concOut;
    Real concLimit;
  };
  SulphideOutcome sulphideOutcome(Real velocity) const;

  // Sulphide fluxes (g/m²/h), wall alkalinity (share) and corrosion rate (mm/yr).
  Real calcFluxToAtmosphere(Real concOut, Real slope, Real velocity, Real releaseFactor) const;
  Real calcFluxToPipeWall(Real diameter, Real filling, Real fluxToAtmosphere) const;
  Real calcAlkalinity(Real materialDensity, Real cementContent, Real cementCaOContent) const;
  Real calcCorrosionRate(Real concOut, Real fluxToPipeWall, Real alkalinity) const;

  std::int16_t mFormula = 0;
  double mDiameter = 0;
  double mRoughness = 0;
  double mCoeffManning = 0;
  double mSlope = 0;
  double mLength = 0;
  double mFilling = 0;
  double mKinematicViscosity = 0;
  double mWaterTemp = 0;
  double mWaterBOD = 0;
  double sulphideReleaseFactor = 0;  // share of the outlet sulphide released to the air
  double mWaterSulphideConcIn = 0;
  double mResidenceTime = 0;
  std::int16_t mSewageType = 0;
  std::int16_t mSewerType = 0;
  double mPipeWallMaterialDensity = 0;
  double mPipeWallCementContent = 0;
  double mPipeWallCementCaOContent = 0;

  // Last inputs and results of the remembering routines; zero at creation, never reset.
  mutable CalcCacheType CalcCache{};
};

}  // namespace ovra
