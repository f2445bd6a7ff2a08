/*
 * Picks a text in the current display language and fills its numbered placeholders. The two
 * functions are independent steps of one path: a lookup yields a view of a pattern, and the
 * formatter builds a new string from that pattern and the caller's arguments. The language comes
 * from displayLanguage() at the moment of the lookup; the formatter knows nothing of languages and
 * keeps no state.
 */
#include "texts/named_text.h"

#include "texts/texts.h"

namespace ovra {

// The result is a view into the characters that the chosen entry refers to, so nothing is copied
// here. It is fixed to the language at the time of the call: a caller that keeps it would not see
// a later change of language and has to ask again.
std::string_view inDisplayLanguage(const NamedText& text) {
  return inLanguage(text, displayLanguage());
}

// Works in one pass from left to right and never scans inserted text again. An argument that
// itself holds "{2}", such as something a user typed, therefore appears literally. Arguments are
// found by number and not by position, so a translation may reorder or repeat them: "{2} ({1})"
// with "a" and "b" gives "b (a)".
std::string formatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  // Just a starting size: arguments longer than their placeholders make the string grow as usual.
  out.reserve(pattern.size());
  // Going byte by byte is sound for UTF-8, where braces and digits never occur inside a multi-byte
  // character.
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A placeholder is "{" one or two digits "}".
    if (pattern[i] == '{') {
      std::size_t j = i + 1;
      std::size_t n = 0;
      // The bound i + 3 ends the scan after two digits, so n is at most 99 and cannot overflow.
      // For "{12}" at i = 0, n becomes 1 and then 12, and j stops at 3, on the closing brace. For
      // "{123}" j stops on the "3", so the test below fails and the text stays as written.
      while (j < pattern.size() && j < i + 3 && pattern[j] >= '0' && pattern[j] <= '9')
        n = n * 10 + static_cast<std::size_t>(pattern[j++] - '0');
      // j > i + 1 rejects "{}", and the size check must come before pattern[j] because a pattern
      // may end in "{1". The test n >= 1 rejects "{0}", for which n - 1 would wrap around to a
      // huge offset. With two arguments "{3}" fails the last test and stays visible in the output.
      if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && n >= 1 && n <= args.size()) {
        out += *(args.begin() + (n - 1));
        // Leaves i on the closing brace; the loop's own increment then steps past it.
        i = j;
        continue;
      }
    }
    // Also reached by a "{" that opens no valid placeholder. Just that one character is copied and
    // the scan resumes right after it, so "{{1}" with "x" gives "{x".
    out += pattern[i];
  }
  return out;
}

}  // namespace ovra
