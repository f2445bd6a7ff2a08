#pragma once
// The number of the error a failed run showed. The panel shows only an error's description,
// and an engine error's description is its catalogue text, so the text gives the number back.

#include <cstdint>
#include <string_view>

namespace ovra::python {

// 0x80040000 + the text id of the longest catalogue text (in the display language) that
// `message` starts with; 0 when none does: a value that is not a number, an arithmetic
// fault, a refusal of the panel's own.
std::int32_t errorNumberOf(std::string_view message);

}  // namespace ovra::python
