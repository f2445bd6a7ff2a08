// JSON text as the batch writes it: strings copied or escaped byte for byte, numbers as the
// shortest text that reads back, an input's value straight from its decimal text, and the
// writer that puts them into a line.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "cli/json_text.h"

namespace ovra::cli {
namespace {

std::string jsonString(std::string_view text) {
  std::string out;
  json::appendString(out, text);
  return out;
}

std::string jsonNumber(double value) {
  std::string out = "[";  // written after other text, as in a line
  json::appendNumber(out, value);
  return out.substr(1);
}

TEST(JsonText, StringsAreCopiedOrEscapedByteForByte) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", R"("")"},
      {"Inside diameter (mm):", R"("Inside diameter (mm):")"},
      {" ~", R"(" ~")"},  // the first and last printable bytes
      {"a\"b", R"("a\"b")"},
      {"back\\slash", R"("back\\slash")"},
      {"tab\there", R"("tab\there")"},
      {"two\nlines\r", R"("two\nlines\r")"},
      {"Straße", "\"Straße\""},
      {"Stra\337e", R"("Stra\\xDFe")"},  // not UTF-8
      {"del\x7F", R"("del\\x7F")"},      // a control character
      {std::string_view("n\0l", 3), R"("n\\x00l")"},
      {"\x01\"", R"("\\x01\"")"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(jsonString(text), expected) << text;
}

// Every byte at every place of a long text, which is looked at eight bytes at a time: each is
// written as it is written alone.
TEST(JsonText, EachByteOfALongTextIsWrittenAsItIsAlone) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string alone = jsonString(std::string(1, static_cast<char>(byte)));
    const std::string inner = alone.substr(1, alone.size() - 2);
    for (std::size_t at = 0; at <= 17; ++at) {
      const std::string before(at, 'a'), after(17 - at, 'b');
      EXPECT_EQ(jsonString(before + static_cast<char>(byte) + after),
                "\"" + before + inner + after + "\"")
          << "byte " << byte << " at " << at;
    }
  }
}

TEST(JsonText, NumbersAreTheShortestTextThatReadsBack) {
  const std::pair<double, std::string_view> cases[] = {
      {150, "150.0"},
      {0.1, "0.1"},
      {-0.0, "-0.0"},
      {0.093687125980448, "0.093687125980448"},
      {1e22, "1e+22"},
      {123456789012345680000.0, "123456789012345683968.0"},  // exact, as fixed notation is
      {-2.2250738585072014e-308, "-2.2250738585072014e-308"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {-std::numeric_limits<double>::infinity(), "null"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(jsonNumber(value), expected) << expected;
}

// The double `text` reads as, written the long way.
std::string numberOf(std::string_view text) {
  double value = 0;
  EXPECT_EQ(std::from_chars(text.data(), text.data() + text.size(), value).ec, std::errc()) << text;
  return jsonNumber(value);
}

// The same written straight from the text; "refused" for a text the shortcut leaves alone.
std::string decimalOf(std::string_view text) {
  std::string out = "[";
  {
    json::Writer writer(out);
    if (!writer.decimal(text)) return "refused";
  }
  return out.substr(1);
}

TEST(JsonText, ADecimalIsWrittenAsTheDoubleItReadsAs) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"150", "150.0"},
      {"0.10", "0.1"},
      {"-2.50", "-2.5"},
      {"0", "0.0"},
      {"-0.000", "-0.0"},
      {"100000", "1e+05"},  // the shorter of fixed and scientific notation
      {"1200000", "1200000.0"},
      {"0.0001", "1e-04"},
      {"0.00012", "0.00012"},
      {"0.00001", "1e-05"},
      {"123456789012345", "123456789012345.0"},
      {"9.99999999999999", "9.99999999999999"},
      {"-100000000000000000000", "-1e+20"},
      // Left to the long way: not plain decimals, or more digits than a double keeps.
      {"1e5", "refused"},
      {"4E+2", "refused"},
      {"007", "refused"},
      {"1.", "refused"},
      {".5", "refused"},
      {"+1", "refused"},
      {"-", "refused"},
      {"", "refused"},
      {"1,5", "refused"},
      {"1234567890123456", "refused"},
      {"0.1000000000000001", "refused"},
      // Fixed notation past 2^53 shows the double's exact digits, not the text's.
      {"784891743814700000", "refused"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(decimalOf(text), expected) << text;
  for (const auto& [text, expected] : cases) {
    if (expected != "refused") {
      EXPECT_EQ(numberOf(text), expected) << text;
    }
  }
}

// Random decimals of every length the shortcut takes, from 1e-30 to 1e30, with signs and
// trailing zeros: each written as the long way writes it.
TEST(JsonText, EveryDecimalTheShortcutTakesMatchesTheLongWay) {
  std::mt19937 random(25);
  const auto digit = [&](int from) {
    return static_cast<char>('0' + from + random() % (10 - from));
  };
  int taken = 0, all = 0;
  for (int count = 1; count <= 15; ++count)
    for (int exponent = -30; exponent <= 30; ++exponent)
      for (int sample = 0; sample < 40; ++sample) {
        std::string digits(1, digit(1));
        while (static_cast<int>(digits.size()) < count) digits += digit(0);
        std::string text = random() % 2 ? "-" : "";
        if (exponent < 0) {
          text += "0." + std::string(-exponent - 1, '0') + digits;
        } else if (exponent + 1 >= count) {
          text += digits + std::string(exponent + 1 - count, '0');
          if (random() % 3 == 0) text += ".";
        } else {
          text += digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
        }
        if (text.back() == '.' || (text.find('.') != std::string::npos && random() % 2))
          text += std::string(1 + random() % 2, '0');
        const std::string written = decimalOf(text);
        ++all;
        if (written != "refused") {
          ASSERT_EQ(written, numberOf(text)) << text;
          ++taken;
        }
      }
  EXPECT_GT(taken, all / 2);  // the long texts of tiny numbers and the huge ones are left
}

// Lines much longer than the room made at a time, with a text to escape after plain ones.
TEST(JsonText, AWriterGivesWhatAppendingPieceByPieceGives) {
  std::string written = "start ", appended = "start ";
  {
    json::Writer writer(written, 7);
    for (int i = 0; i < 50; ++i) {
      writer.raw("\"k\":");
      writer.string(i % 7 == 3 ? "tab\there \xFF" : "plain text");
      writer.raw(',');
      writer.number(i / 8.0);
      writer.integer(static_cast<std::uint64_t>(i) * 1000003);
    }
  }
  for (int i = 0; i < 50; ++i) {
    appended += "\"k\":";
    json::appendString(appended, i % 7 == 3 ? "tab\there \xFF" : "plain text");
    appended += ',';
    json::appendNumber(appended, i / 8.0);
    appended += std::to_string(static_cast<std::uint64_t>(i) * 1000003);
  }
  EXPECT_EQ(written, appended);
  EXPECT_NE(written.find(R"("tab\there \\xFF")"), std::string::npos);
}

}  // namespace
}  // namespace ovra::cli
