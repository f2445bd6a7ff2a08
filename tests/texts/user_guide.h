#pragma once
// The user guide of a language, as Help > User Guide shows it, read from the sources.

#include <fstream>
#include <sstream>
#include <string>

#include "texts/languages.h"

namespace ovra::test {

inline std::string userGuide(Language language) {
  const std::string path = std::string(OVRA_SOURCE_DIR) + "/docs/user-guide/" +
                           std::string(languageInfo(language).iso639) + ".md";
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The guide without its code spans (`...`), which show names and values as typed.
inline std::string proseOf(const std::string& markdown) {
  std::string prose;
  bool inCode = false;
  for (const char c : markdown) {
    if (c == '`')
      inCode = !inCode;
    else if (!inCode)
      prose += c;
  }
  return prose;
}

}  // namespace ovra::test
