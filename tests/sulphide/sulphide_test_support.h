#pragma once
// A started sulphide window model and the user's actions on it.

#include <initializer_list>
#include <string>
#include <utility>

#include "sulphide/SulphideCalculatorCtl.h"

namespace ovra::sulphide {

using Typed = std::initializer_list<std::pair<Input, const char*>>;

struct StartedModel {
  explicit StartedModel(NumberLocale locale = NumberLocale::enUS()) : model(std::move(locale)) {
    model.Initialize();
  }
  // Types each value into its box, then presses Enter in the last one.
  void type(Typed values) {
    for (const auto& [input, text] : values) model.typeInput(input, text);
    model.txtInput_KeyPress(Input::Bod, SulphideCalculatorCtl::kEnterKey);
  }
  bool resultsEmpty() const {
    for (const ResultSpec& item : resultSpecs())
      if (!model.txtResult(item.id).text().empty() || model.resultValue(item.id)) return false;
    return model.tMessages().text().empty() && model.profile().empty();
  }

  SulphideCalculatorCtl model;
};

}  // namespace ovra::sulphide
