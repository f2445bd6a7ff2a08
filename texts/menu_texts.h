#pragma once
// The titles of the host window's menus. Each menu's entries are named by the area of the
// feature they open.

#include "texts/named_text.h"

namespace ovra {

enum class MenuText { File, Edit, View, Tools, Help, Count };

const NamedText& namedText(MenuText id);
std::span<const NamedText> menuTexts();

// Help entries beyond the user guide: the technical reference, which is written in English
// and German; the entry says that it is English in the other languages.
enum class HelpMenuText { TechnicalReference, TechnicalReferenceTitle, Count };

const NamedText& namedText(HelpMenuText id);
std::span<const NamedText> helpMenuTexts();

// The File menu's entries for the calculation as a whole, and the question before unsaved
// changes are set aside.
enum class FileMenuText {
  New,
  Quit,
  SaveChangesQuestion,  // {1} the file name
  ChangesLostUnlessSaved,
  Count
};

const NamedText& namedText(FileMenuText id);
std::span<const NamedText> fileMenuTexts();

}  // namespace ovra
