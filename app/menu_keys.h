#pragma once
// Keys for the menu entries the features add: shortcuts for the pane and the rating table,
// and an access key for every Tools entry.

namespace ovra {

class OvraCalculatorFrm;

inline constexpr const char* kSectionAndCurvesShortcut = "F9";
inline constexpr const char* kRatingTableShortcut = "Ctrl+Shift+T";

// Run once every feature has added its entries; an entry keeps a key it already has.
void installMenuKeys(OvraCalculatorFrm& window);

}  // namespace ovra
