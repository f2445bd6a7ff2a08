#pragma once
// The user's regional number format, as Qt reads it from the system.

#include "number_text/number_text.h"

namespace ovra {

// Decimal and group separators of QLocale::system().
NumberLocale systemNumberLocale();

}  // namespace ovra
