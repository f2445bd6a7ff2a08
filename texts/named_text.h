#pragma once
// Texts outside the numbered catalogue: everything else a user reads (the descriptions of
// arithmetic and conversion errors, menus, tooltips, chart labels, file and batch messages),
// each in all seven languages. Each area of the program keeps its texts in a table of its
// own, indexed by an enum class of that area, in a texts/*_texts.cpp file; namedTextAreas()
// lists every table, so that one check covers all of them.
//
// An area declares, in namespace ovra:
//   enum class MenuText { File, Edit, ..., Count };
//   const NamedText& namedText(MenuText id);
// and text(MenuText::File) is then the text in the display language.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "texts/languages.h"

namespace ovra {

// One text in every language, in the order of kLanguages. A text may hold placeholders {1},
// {2}, ... that formatText fills; every language uses the same ones.
using NamedText = std::array<std::string_view, kLanguageCount>;

struct NamedTextArea {
  std::string_view name;  // what the texts are for, as the checks report it
  std::span<const NamedText> texts;
};

// Every area's table.
std::span<const NamedTextArea> namedTextAreas();

constexpr std::string_view inLanguage(const NamedText& text, Language language) {
  return text[static_cast<std::size_t>(language)];
}

// The text in the display language (chosen as the first getText would, if it is not yet).
std::string_view inDisplayLanguage(const NamedText& text);

// A named text by its area's id, in the display language or in a given language.
template <class Id>
requires requires(Id id) { namedText(id); }
std::string_view text(Id id) { return inDisplayLanguage(namedText(id)); }
template <class Id>
requires requires(Id id) { namedText(id); }
std::string_view text(Id id, Language language) { return inLanguage(namedText(id), language); }

// `pattern` with each placeholder {n} replaced by the n-th argument (from 1); a placeholder
// without an argument stays as it is.
std::string formatText(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace ovra
