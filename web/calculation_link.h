#pragma once
// A calculation in the page's address after '#': the selection and the given values under
// the calculation file's names, numbers written with a dot and no grouping, e.g.
// "function=diameter&formula=prandtl-colebrook&mode=simple&flow=50&roughness=0.5&slope=5".
// A link comes from outside the page, so every part of it is checked before anything is
// typed: a malformed, repeated or unknown part is refused, an unknown name with the
// nearest known one.

#include <optional>
#include <string>
#include <string_view>

#include "records/calculation.h"

namespace ovra::web {

// The link of `calculation`.
std::string linkOf(const records::Calculation& calculation);

// The calculation that `link` names, into `out`; the reason in the display language when
// it is refused, and `out` is then unchanged.
std::optional<std::string> readLink(std::string_view link, records::Calculation& out);

}  // namespace ovra::web
