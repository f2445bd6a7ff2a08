#pragma once
// Numbers handed to the page in one piece: a Float64Array copied from a C++ array, where
// pushing each number onto a JavaScript array would cross into JavaScript once per number.

#include <emscripten/val.h>

#include <span>

namespace ovra::web {

inline emscripten::val floatArray(std::span<const double> numbers) {
  return emscripten::val::global("Float64Array")
      .new_(emscripten::typed_memory_view(numbers.size(), numbers.data()));
}

}  // namespace ovra::web
