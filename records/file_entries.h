#pragma once
// The names a calculation file may give, object by object, and the refusal of one the program
// does not know, naming the nearest it does: a misspelt entry is never skipped unseen.

#include <optional>
#include <span>
#include <string_view>

#include "records/refusal.h"

namespace ovra::records {

// The entries of the file's outermost object.
inline constexpr std::string_view kTopLevelKeys[] = {
    "format",    "version", "program", "saved",    "language",
    "selection", "given",   "results", "messages", "report",
};
inline constexpr std::string_view kSelectionKeys[] = {"function", "formula", "mode"};

// The names of the given values ("diameter", "flow", ...), of the formulas as a file writes
// them ("prandtl-colebrook", ...), of the functions and of the modes.
std::span<const std::string_view> givenKeys();
std::span<const std::string_view> formulaKeys();
std::span<const std::string_view> functionKeys();
std::span<const std::string_view> modeKeys();

// The refusal of `key` in the object `parent` ("" for the outermost, "given", ...) when it is
// not one of `known`.
std::optional<Refusal> unknownKey(std::string_view parent, std::string_view key,
                                  std::span<const std::string_view> known);

// The refusal of `value` of the entry `entry` ("selection.mode") that is not one of `known`.
Refusal unknownChoice(std::string_view entry, std::string_view value,
                      std::span<const std::string_view> known);

}  // namespace ovra::records
