#pragma once
// Texts of the web page around the panel: its language choice, the button that starts a
// new calculation, the note on the browser's number format, the calculation in the page's
// address and the copies to the clipboard.

#include <span>

#include "texts/named_text.h"

namespace ovra {

enum class WebText {
  Language,        // heading of the language choice
  NewCalculation,  // starts over with a freshly started panel
  NumberFormat,    // {1}: a sample number in the browser's format
  // A calculation in the page's address.
  LinkNotOpened,    // {1} the reason
  LinkNotNamePair,  // {1} the part
  LinkUnknownName,  // {1} the name, {2} the nearest known one
  LinkRepeated,     // {1} the name
  LinkNotNumber,    // {1} the name, {2} its value
  LinkMissing,      // {1} the name
  LinkNoBox,        // {1} the name
  CopyLink,
  // What became of a copy to the clipboard.
  Copied,
  CopyFailed,
  DropHint,  // a calculation file may be dropped on the page
  // Why the page cannot start: written into the page when it is built, as the browser
  // may run no script or no WebAssembly to look a text up.
  NoScript,
  NoWebAssembly,
  StartFailed,  // {1} the browser's description of the failure
  // Whose number format the page follows.
  FollowBrowser,
  FollowLanguage,
  FixedNumbers,  // the warnings' own numbers stay as the language writes them
  Count
};

const NamedText& namedText(WebText id);
std::span<const NamedText> webTexts();

}  // namespace ovra
