// Prints, as JSON by language code, the texts the page shows when it cannot start: without
// scripts, without WebAssembly, or when starting fails. The build writes them into the
// page's own files, as no text can be looked up in the module then.

#include <iostream>
#include <nlohmann/json.hpp>

#include "texts/languages.h"
#include "texts/web_texts.h"

int main() {
  using namespace ovra;
  nlohmann::ordered_json texts = nlohmann::ordered_json::object();
  for (const LanguageInfo& info : kLanguages) {
    const auto in = [&](WebText id) { return std::string(text(id, info.language)); };
    texts[std::string(info.iso639)] = {{"noScript", in(WebText::NoScript)},
                                       {"noWebAssembly", in(WebText::NoWebAssembly)},
                                       {"startFailed", in(WebText::StartFailed)}};
  }
  std::cout << texts.dump(2) << '\n';
}
