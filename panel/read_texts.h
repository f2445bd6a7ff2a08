#pragma once
// The general texts of the values a run read from its input boxes, kept by field. A run
// writes most given values back as they were read, and such a value then takes its kept
// text, without formatting the number anew. The texts are made while the short decimals
// most boxes hold are read, in the same pass.

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "number_text/number_text.h"
#include "panel/fields.h"

namespace ovra {

class ReadTexts {
 public:
  // Reads `text` into `value` where it is a short plain decimal, keeping its general text;
  // false for any other text, which the full reading then reads.
  bool read(Field field, std::string_view text, const NumberLocale& locale, double& value) {
    Entry& entry = entries_[static_cast<std::size_t>(field)];
    const bool read = readShortDecimal(text, locale, value, entry.text);
    entry.known = read && !entry.text.empty();
    if (entry.known) entry.bits = std::bit_cast<std::uint64_t>(value);
    return read;
  }

  // The general text of `value`, when the last text read for `field` is it; else null.
  const std::string* generalTextOf(Field field, double value) const {
    const Entry& entry = entries_[static_cast<std::size_t>(field)];
    return entry.known && entry.bits == std::bit_cast<std::uint64_t>(value) ? &entry.text : nullptr;
  }

  // The texts stand for their values in one locale only.
  void forget() {
    for (Entry& entry : entries_) entry.known = false;
  }

 private:
  struct Entry {
    bool known = false;
    std::uint64_t bits = 0;  // the value read, bit for bit: -0 is not 0
    std::string text;
  };
  std::array<Entry, std::size(kFields)> entries_;
};

}  // namespace ovra
