/*
 * Holds the Dutch captions in one constant table and hands it out as a span, which
 * findCatalogueText searches when a key's language code is 19.
 */
#include "texts/catalogue.h"

namespace ovra::detail {

// Dutch texts, language code 19.
std::span<const CatalogueEntry> dutchBlock() {
  // Static storage keeps the entries alive after the return, since the span only points at them.
  // New entries go in at their place by id, because the lookup halves the table. Ids may have gaps
  // but must stay below 1000, the part of a key left for them: 19033 is code 19, id 33.
  static constexpr CatalogueEntry kBlock[] = {
      {1, "Functie"},
      {2, "Debiet"},
      {3, "Diameter"},
      {4, "Vullingsgraad"},
      {5, "Helling"},
      {6, "Bedrijfsruwheid"},
      {7, "Kritische helling"},
      {10, "Formule"},
      {11, "Prandtl-Colebrook"},
      {12, "Manning-Strickler"},
      {13, "Leidingtype"},
      {14, "Sulfidengehalte in water"},
      {15, "Sulfidengehalte in de rioolatmosfeer / Corrosiesnelheid"},
      {16, "Persleiding"},
      {17, "Vrijvervalleiding"},
      {20, "Modus"},
      {21, "Eenvoudig"},
      {22, "Uitgebreid"},
      {31, "Gegeven"},
      {32, "Berekend"},
      {33, "Binnendiameter (mm):"},
      {34, "Debiet Q (l/s):"},
      {35, "Bedrijfsruwheid kb (mm):"},
      {36, "Manning-Strickler coëff. k:"},
      {37, "Helling J (mm/m):"},
      {38, "Vullingsgraad h/D (%):"},
      {39, "Kinematische viscositeit (m²/s):"},
      {40, "Riooltype (0:Gem./1:DWA):"},
      {41, "Min. bodemschuifsp. (N/m²):"},
      {42, "Krit. helling Jc (mm/m):"},
      {43, "Bodemschuifspanning (N/m²):"},
      {44, "Stroomsnelheid (m/s):"},
      {45, "Bevochtigde omtrek (m):"},
      {46, "Bevochtigde oppervlakte (m²):"},
      {47, "Hydraulische straal (m):"},
      {48, "Reynolds getal (-):"},
      {50, "Marlith Hydraulische Calculator"},
      {51, "Marlith BZA Calculator"},
  };
  // The span takes its length from the array, so no count needs updating.
  return kBlock;
}

}  // namespace ovra::detail
