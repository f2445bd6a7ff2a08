#pragma once
// The panel's field accessors that the runs call with a named field: inline, so that the
// field table's setter and getter become direct calls of the engine's properties.

#include "panel/OvraCalculatorCtl.h"

namespace ovra {

double OvraCalculatorCtl::inputValue(Field field) const {
  return typedNumber(field) / fieldSpec(field).factor;
}

void OvraCalculatorCtl::readInput(Field field) {
  fieldSpec(field).set(calculator(), inputValue(field));
}

void OvraCalculatorCtl::writeInput(Field field) {
  writeInput(field, fieldSpec(field).get(calculator()));
}

void OvraCalculatorCtl::writeOutput(Field field) {
  writeOutput(field, fieldSpec(field).get(calculator()));
}

}  // namespace ovra
