/*
 * Builds a fresh JavaScript object from a label on each call, so callers may add members or
 * overwrite "visible".
 */
#include "web/control_state.h"

namespace ovra::web {

emscripten::val labelState(const Label& label) {
  emscripten::val state = emscripten::val::object();
  state.set("caption", label.caption);
  state.set("bold", label.bold);
  state.set("visible", label.visible);
  return state;
}

}  // namespace ovra::web
