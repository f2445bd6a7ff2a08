#include "records/batch_column_names.h"

#include <algorithm>
#include <vector>

#include "panel/names.h"
#include "records/nearest_name.h"
#include "texts/languages.h"
#include "texts/texts.h"

namespace ovra::records {
namespace {

constexpr std::string_view kSelectionColumns[] = {kFunctionColumn, kFormulaColumn, kModeColumn};

// Units a header may carry after the name, as a last word or in brackets.
constexpr std::string_view kUnitWords[] = {"mm",   "m",    "l/s",  "ls",      "lps",
                                           "mm/m", "%",    "pct",  "percent", "m/s",
                                           "m2/s", "m²/s", "n/m2", "n/m²",    "-"};

// The symbols engineers write for the inputs, as the window's captions and drawings use them.
struct Symbol {
  std::string_view symbol;
  Field field;
};
constexpr Symbol kSymbols[] = {
    {"dn", Field::Diameter}, {"d", Field::Diameter},   {"kb", Field::Roughness},
    {"kst", Field::Manning}, {"j", Field::Slope},      {"h/d", Field::Filling},
    {"q", Field::FlowRate},  {"nu", Field::Viscosity}, {"tau", Field::MinimumShearStress},
};

constexpr std::size_t kLongWord = 5;  // bytes; shorter words of a caption say too little

bool isSeparator(char c) { return c == ' ' || c == '_' || c == '-' || c == '\t' || c == ':'; }

// A name as it is compared: lower case, without a unit in brackets or as its last word, its
// words joined by dashes.
std::string comparable(std::string_view name) {
  std::string text = lowerCase(name);
  if (const auto open = text.find_first_of("(["); open != std::string::npos) text.erase(open);
  while (!text.empty() && isSeparator(text.back())) text.pop_back();
  const auto lastSeparator = std::find_if(text.rbegin(), text.rend(), isSeparator);
  if (lastSeparator != text.rend()) {
    const std::size_t wordStart = static_cast<std::size_t>(text.rend() - lastSeparator);
    const std::string_view word = std::string_view(text).substr(wordStart);
    if (std::find(std::begin(kUnitWords), std::end(kUnitWords), word) != std::end(kUnitWords))
      text.erase(wordStart);
  } else if (text.ends_with('%')) {
    text.pop_back();
  }
  std::string joined;
  for (const char c : text) {
    if (!isSeparator(c))
      joined += c;
    else if (!joined.empty() && joined.back() != '-')
      joined += '-';
  }
  while (!joined.empty() && joined.back() == '-') joined.pop_back();
  return joined;
}

// One way of writing a known column.
struct Form {
  std::string text;  // comparable
  std::string_view column;
};

std::vector<Form> knownForms() {
  std::vector<Form> forms;
  for (const std::string_view column : kSelectionColumns)
    forms.push_back({comparable(column), column});
  for (const Field field : kGivenColumns) {
    const std::string_view name = fieldName(field);
    forms.push_back({comparable(name), name});
    const std::int32_t caption = fieldSpec(field).captionId;
    for (const LanguageInfo& language : kLanguages) {
      const std::string whole = comparable(catalogueText(language.code * 1000 + caption));
      forms.push_back({whole, name});
      // Each long word of it alone too: "průměr" of "Vnitřní průměr".
      for (std::size_t start = 0; start < whole.size();) {
        std::size_t end = whole.find('-', start);
        if (end == std::string::npos) end = whole.size();
        if (end - start >= kLongWord) forms.push_back({whole.substr(start, end - start), name});
        start = end + 1;
      }
    }
  }
  for (const Symbol& symbol : kSymbols)
    forms.push_back({std::string(symbol.symbol), fieldName(symbol.field)});
  return forms;
}

}  // namespace

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

std::string_view nearestColumnName(std::string_view name) {
  static const std::vector<Form> forms = knownForms();
  const std::string wanted = comparable(name.substr(0, kComparedBytes));
  std::string_view nearest = kSelectionColumns[0];
  std::size_t best = static_cast<std::size_t>(-1);
  for (const Form& form : forms) {
    const std::size_t distance = editDistance(wanted, form.text);
    if (distance < best) {
      best = distance;
      nearest = form.column;
    }
  }
  return nearest;
}

}  // namespace ovra::records
