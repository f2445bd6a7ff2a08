#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/texts/catalogue_blocks.h"

namespace ovra {
namespace {

using test::kEnglish;
using test::textOf;
using test::translatedBlocks;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A number as a text writes it: `value` with '.' as decimal point and no grouping, and the
// marks the text used (0 for none, ' ' for a no-break space).
struct WrittenNumber {
  std::string value;
  char decimalMark = 0;
  char groupingMark = 0;
};

// The numbers of a text. Digits glued to a letter (m2, A110, BSB5) are names, not numbers.
// A mark (., , or no-break space) before exactly three digits groups thousands unless the
// number starts with 0 (0.001); any other '.' or ',' between digits is the decimal mark.
std::vector<WrittenNumber> numbersIn(std::string_view text) {
  constexpr std::string_view kNoBreakSpace = "\u00A0";
  std::vector<WrittenNumber> numbers;
  std::size_t i = 0;
  const auto digitRun = [&](std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && isDigit(text[end])) ++end;
    return text.substr(from, end - from);
  };
  while (i < text.size()) {
    if (!isDigit(text[i])) {
      ++i;
      continue;
    }
    const auto first = digitRun(i);
    i += first.size();
    if (i > first.size() && isAsciiLetter(text[i - first.size() - 1])) continue;
    WrittenNumber number{std::string(first)};
    while (i < text.size()) {
      const bool space = text.substr(i).starts_with(kNoBreakSpace);
      const std::size_t markLength = space ? kNoBreakSpace.size() : 1;
      if (!space && text[i] != '.' && text[i] != ',') break;
      const auto group = digitRun(i + markLength);
      if (group.empty()) break;
      const char mark = space ? ' ' : text[i];
      if (group.size() == 3 && first != "0") {
        number.value += group;
        number.groupingMark = mark;
      } else {
        number.value += '.';
        number.value += group;
        number.decimalMark = mark;
      }
      i += markLength + group.size();
    }
    numbers.push_back(number);
  }
  return numbers;
}

std::vector<std::string> sortedValues(const std::vector<WrittenNumber>& numbers) {
  std::vector<std::string> values;
  for (const auto& n : numbers) values.push_back(n.value);
  std::sort(values.begin(), values.end());
  return values;
}

TEST(NumbersInTexts, AreReadWithTheirGroupingAndDecimalMark) {
  struct Case {
    std::string_view text;
    std::vector<std::string> values;
    char decimalMark;
    char groupingMark;
  };
  const Case cases[] = {
      {"< 2,320 or > 5,000,000", {"2320", "5000000"}, 0, ','},
      {"< 2.320 oder > 5.000.000", {"2320", "5000000"}, 0, '.'},
      {"< 2\u00A0320 ou > 5\u00A0000\u00A0000", {"2320", "5000000"}, 0, ' '},
      {"< 0.001 mm", {"0.001"}, '.', 0},
      {"< 0,001 mm", {"0.001"}, ',', 0},
      {"(94,09 %), EN 752-4, 1/DN", {"94.09", "752", "4", "1"}, ',', 0},
      {"m^(1/3)/s, N/m2, ATV A110, BSB5", {"1", "3"}, 0, 0},
  };
  for (const auto& c : cases) {
    std::vector<std::string> values;
    char decimalMark = 0;
    char groupingMark = 0;
    for (const auto& n : numbersIn(c.text)) {
      values.push_back(n.value);
      if (n.decimalMark != 0) decimalMark = n.decimalMark;
      if (n.groupingMark != 0) groupingMark = n.groupingMark;
    }
    EXPECT_EQ(values, c.values) << c.text;
    EXPECT_EQ(decimalMark, c.decimalMark) << c.text;
    EXPECT_EQ(groupingMark, c.groupingMark) << c.text;
  }
}

// Every number of the English text (a bound, a limit, a standard's number) is in the
// translation too; a translation may add numbers (1.5 l/s), never drop or alter one.
// Translations all write a decimal comma, so a comma never groups thousands there.
TEST(Translations, KeepEveryNumberOfTheEnglishTextWithADecimalComma) {
  for (const auto& block : translatedBlocks())
    for (const std::int32_t id : test::kTextIds) {
      const auto english = sortedValues(numbersIn(textOf(kEnglish.code, id)));
      const auto numbers = numbersIn(textOf(block.code, id));
      const auto translated = sortedValues(numbers);
      EXPECT_TRUE(
          std::includes(translated.begin(), translated.end(), english.begin(), english.end()))
          << block.name << " " << id << ": " << textOf(block.code, id);
      for (const auto& n : numbers) {
        EXPECT_TRUE(n.decimalMark == 0 || n.decimalMark == ',')
            << block.name << " " << id << ": " << n.value;
        EXPECT_NE(n.groupingMark, ',') << block.name << " " << id << ": " << n.value;
      }
    }
}

}  // namespace
}  // namespace ovra
