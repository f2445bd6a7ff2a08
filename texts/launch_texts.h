#pragma once
// The window program's start options for the developer scripts (a screenshot, a start-up
// figure) and their messages.

#include "texts/named_text.h"

namespace ovra {

enum class LaunchText {
  ScreenshotOption,           // help of --screenshot
  ScreenshotValueName,        // the value --screenshot takes
  ExitAfterFirstPaintOption,  // help of --exit-after-first-paint
  ScreenshotNotWritten,       // {1} the file
  FileArgument,               // help of the calculation file to open
  Count
};

const NamedText& namedText(LaunchText id);
std::span<const NamedText> launchTexts();

}  // namespace ovra
