#pragma once
// The known name nearest to one the program does not know, for a refusal that says what was
// probably meant: a misspelt option, command, column or file entry.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace ovra::records {

// Bytes of an unknown name that are compared: every known name is shorter, and a name of a
// megabyte would otherwise cost seconds.
inline constexpr std::size_t kComparedBytes = 64;

// Edits (insertions, deletions, changes, swaps of neighbours) that turn `a` into `b`.
std::size_t editDistance(std::string_view a, std::string_view b);

// The name of `known` fewest edits away from `name` (its first kComparedBytes, in ASCII lower
// case); the first such on a tie, empty when `known` is.
std::string_view nearestName(std::string_view name, std::span<const std::string> known);
std::string_view nearestName(std::string_view name, std::span<const std::string_view> known);

}  // namespace ovra::records
