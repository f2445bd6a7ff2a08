#pragma once
// The command line's own messages (refused requests and values, the sulphide model's outcome)
// and the sulphide results that have no catalogue caption. The option help stays English,
// like the command and option names it explains.

#include "texts/named_text.h"

namespace ovra {

enum class CommandLineText {
  UnknownCommand,                // {1} the word given, {2} the commands
  UnknownFunction,               // {1} the name given, {2} the names
  UnknownFormula,                // {1} the name given, {2} the names
  UnknownMode,                   // {1} the name given, {2} the names
  NotWholeNumber,                // {1} where it was given (an option, a column), {2} the text
  NumberTooLarge,                // as NotWholeNumber
  NotANumber,                    // as NotWholeNumber
  NotOfferedWithFormula,         // {1} function, {2} formula
  NotOfferedInMode,              // {1} function, {2} mode
  NoSuchInput,                   // {1} input, {2} function, {3} formula, {4} mode
  ViscosityInDetailedModeOnly,   // {1} input
  UnknownSulphideInput,          // {1} the name given
  NotForGravityLine,             // {1} the option
  NotForPressureLine,            // {1} the option
  NotForGravityLineWithFormula,  // {1} the option, {2} formula
  SomeValuesNotComputed,
  ValueError,  // {1} the error's description
  SulphideLimitCaption,
  SulphideFluxToPipeWallCaption,
  WallAlkalinityCaption,
  UnknownOption,          // {1} the option given, {2} the nearest known option
  UnknownCommandNearest,  // {1} the word given, {2} the nearest command, {3} the commands
  UnexpectedArgument,     // {1} the argument, {2} the command line whose help lists its own
  Count
};

const NamedText& namedText(CommandLineText id);
std::span<const NamedText> commandLineTexts();

}  // namespace ovra
