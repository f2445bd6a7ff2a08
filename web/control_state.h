#pragma once
// A panel control as the page's view reads it: the members both models' bindings report.

#include <emscripten/val.h>

#include "panel/controls.h"

namespace ovra::web {

// Caption, bold and visible of a label.
emscripten::val labelState(const Label& label);

}  // namespace ovra::web
