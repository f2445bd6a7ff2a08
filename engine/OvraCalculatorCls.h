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
  // Flow rate, m³/s, without range checks (the solvers' trial evaluation).
  double calcFlowRate_(std::int16_t pFormula, double pDiameter, double pRoughness,
                       double pCoeffManning, double pSlope, double pKinematicViscosity,
                       double pFilling) const;

 private:
  // Private routines and CalcCache follow here.
};

}  // namespace ovra
