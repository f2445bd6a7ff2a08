#pragma once
// The one error type of the calculator: a 32-bit number and a description, like the Windows
// toolkit's error object. Engine errors carry a catalogue text id in their low 16 bits.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace ovra {

// Classic runtime error numbers, used for arithmetic and conversion failures.
inline constexpr std::int32_t kErrInvalidCall = 5;      // invalid procedure call or argument
inline constexpr std::int32_t kErrOverflow = 6;         // overflow
inline constexpr std::int32_t kErrDivisionByZero = 11;  // division by zero
inline constexpr std::int32_t kErrTypeMismatch = 13;    // type mismatch

// Base of engine error numbers: engine error N is kEngineErrorBase + N.
inline constexpr std::uint32_t kEngineErrorBase = 0x80040000u;

class CalcError : public std::runtime_error {
 public:
  CalcError(std::int32_t number, const std::string& description)
      : std::runtime_error(description), number_(number) {}

  // The error number; for engine errors 0x80040000 + text id as a signed 32-bit value.
  std::int32_t number() const noexcept { return number_; }
  // The description, UTF-8 (same as what()).
  std::string description() const { return what(); }

 private:
  std::int32_t number_;
};

// Number of engine error `textId`: 0x80040000 + id as a signed 32-bit value.
constexpr std::int32_t engineErrorNumber(std::int32_t textId) {
  return static_cast<std::int32_t>(kEngineErrorBase + static_cast<std::uint32_t>(textId));
}

// Raises engine error `textId` with description getText(textId) in the display language.
[[noreturn]] void raiseEngineError(std::int32_t textId);

}  // namespace ovra
