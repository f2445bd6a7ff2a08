/*
 * Turns the names a user types into codes and codes back into names, and checks typed numbers.
 * Names and codes sit side by side in tables, so one pair of templates serves both directions:
 * codeOf refuses an unknown name with a UsageError that lists the choices, while nameOf answers an
 * unknown code without raising. The number checks try the conversion and turn its CalcError into a
 * UsageError that names the source of the text.
 */
#include "cli/selection.h"

#include <algorithm>
#include <stdexcept>

#include "cli/text_bytes.h"
#include "cli/usage_error.h"
#include "texts/batch_texts.h"
#include "texts/calc_error.h"
#include "texts/command_line_texts.h"

namespace ovra::cli {
namespace {

struct CodeName {
  std::string_view name;
  std::int16_t code;
};
// Qualified with ovra:: to mean the overloads that take an enumerator, not the functions of the
// same names below, which take a code.
constexpr CodeName kFormulas[] = {
    {ovra::formulaName(Formula::PrandtlColebrook).option, code(Formula::PrandtlColebrook)},
    {ovra::formulaName(Formula::ManningStrickler).option, code(Formula::ManningStrickler)}};
constexpr CodeName kModes[] = {{ovra::modeName(Mode::Simple), code(Mode::Simple)},
                               {ovra::modeName(Mode::Detailed), code(Mode::Detailed)}};

template <typename Table>
std::string choices(const Table& table) {
  std::string text;
  for (const auto& entry : table) text += (text.empty() ? "" : ", ") + std::string(entry.name);
  return text;
}

// Folds only A to Z; other bytes must match exactly. The size test has to come first, as
// std::equal reads as many characters of b as a has.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

template <typename Table>
std::int16_t codeOf(const Table& table, std::string_view name, CommandLineText unknown) {
  for (const auto& entry : table)
    if (equalIgnoringCase(entry.name, name)) return entry.code;
  throw UsageError(formatText(text(unknown), {escapedBytes(name), choices(table)}));
}

template <typename Table>
std::string_view nameOf(const Table& table, std::int16_t code) {
  for (const auto& entry : table)
    if (entry.code == code) return entry.name;
  return "?";
}

// Conversion failures come as type mismatch (not a number) or overflow (out of range).
[[noreturn]] void refuseNumber(const CalcError& error, bool integer, std::string_view given,
                               std::string_view source) {
  // The integer case is tested first, so a whole-number field reports an overflow as not a whole
  // number too.
  const CommandLineText problem = integer                          ? CommandLineText::NotWholeNumber
                                  : error.number() == kErrOverflow ? CommandLineText::NumberTooLarge
                                                                   : CommandLineText::NotANumber;
  throw UsageError(formatText(text(problem), {source, escapedBytes(given)}));
}

}  // namespace

std::int16_t functionCode(std::string_view name) {
  return codeOf(kFunctions, name, CommandLineText::UnknownFunction);
}
std::int16_t formulaCode(std::string_view name) {
  return codeOf(kFormulas, name, CommandLineText::UnknownFormula);
}
std::int16_t modeCode(std::string_view name) {
  return codeOf(kModes, name, CommandLineText::UnknownMode);
}

std::string_view functionName(std::int16_t code) { return nameOf(kFunctions, code); }
std::string_view formulaName(std::int16_t code) { return nameOf(kFormulas, code); }
std::string_view modeName(std::int16_t code) { return nameOf(kModes, code); }

// The result points into kInputFields itself; null means that no field has the name.
const InputField* findInputField(std::string_view name) {
  for (const InputField& field : kInputFields)
    if (equalIgnoringCase(field.name, name)) return &field;
  return nullptr;
}

const InputField* inputFieldById(std::int16_t fieldId) {
  for (const InputField& field : kInputFields)
    if (field.fieldId() == fieldId) return &field;
  return nullptr;
}

double readNumber(std::string_view text, std::string_view source) {
  try {
    return textToDouble(text, cliNumbers());
  } catch (const CalcError& error) {
    refuseNumber(error, false, text, source);
  }
}

void checkNumber(const InputField& field, std::string_view text, std::string_view source) {
  if (!field.integer) {
    // Text that passes isPlainDecimal skips the conversion. For other text only the exception
    // matters; the number is dropped.
    if (!isPlainDecimal(text)) readNumber(text, source);
    return;
  }
  std::int16_t value = 0;
  try {
    // With 0.7 this gives 1, which passes the test for 0 or 1 below; only the comparison with the
    // unrounded reading refuses it. A 2 already fails the first test.
    value = textToInt16(text, cliNumbers());
  } catch (const CalcError& error) {
    refuseNumber(error, true, text, source);
  }
  // The one whole-number input, the sewage type, knows two kinds. The conversion rounds, as
  // the panel's does, but a "0.7" names neither kind.
  if ((value != 0 && value != 1) || readNumber(text, source) != value)
    throw UsageError(
        formatText(ovra::text(BatchText::NotSewageType), {source, escapedBytes(text)}));
}

}  // namespace ovra::cli
