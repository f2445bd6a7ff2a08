#pragma once
// The role of each column of a table given to ovra.batch, by the same header rules as the
// command line's batch.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "records/batch_header.h"

namespace ovra::python {

struct HeaderRoles {
  // Per column: "function", "formula", "mode", a given value's name ("diameter", ...),
  // "pass" for a kept column or "dropped" for an earlier batch's result column.
  std::vector<std::string> roles;
  // When the header is refused (no roles then): why, as "kept-missing", "repeated",
  // "result-name", "unknown" or "no-function", the name at fault and, for an unknown name,
  // the known column it most likely means.
  std::optional<std::array<std::string, 3>> refusal;
};

HeaderRoles headerRoles(std::vector<std::string> names, const records::KeptColumns& kept);

}  // namespace ovra::python
