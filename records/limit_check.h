#pragma once
// The calculation-file reader's first pass over a file's bytes, as a SAX handler of
// nlohmann-json: limits and grammar before any document is built.

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "records/calculation_file.h"
#include "records/refusal.h"

namespace ovra::records {

// A first pass over the bytes that checks them against the limits and the JSON grammar
// before any document is built, so a hostile file costs no more than its size.
class LimitCheck final : public nlohmann::json_sax<nlohmann::ordered_json> {
 public:
  explicit LimitCheck(std::size_t contentEnd) : contentEnd_(contentEnd) {}

  std::optional<Refusal> refusal;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t& value) override { return fits(value); }
  bool binary(binary_t&) override { return true; }
  // A key given twice would leave the reader to pick one of its values unseen.
  bool key(string_t& value) override {
    lastKey_ = value;
    if (!fits(value)) return false;
    if (keys_.back().insert(value).second) return true;
    refusal = Refusal{RecordText::RepeatedKey, {value}};
    return false;
  }
  bool start_object(std::size_t) override {
    keys_.emplace_back();
    return enter();
  }
  bool end_object() override {
    keys_.pop_back();
    return leave();
  }
  bool start_array(std::size_t) override { return enter(); }
  bool end_array() override { return leave(); }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& error) override {
    // The parser stopped at the end of what the file holds: the rest is missing.
    if (error.id == kNumberOverflow)
      refusal = Refusal{RecordText::ValueOutOfRange, {lastKey_}};
    else if (position > contentEnd_)
      refusal = Refusal{RecordText::Truncated, {}};
    else
      refusal = Refusal{RecordText::NotJson, {std::to_string(position)}};
    return false;
  }

 private:
  bool fits(const string_t& value) {
    if (value.size() <= kMaxStringBytes) return true;
    refusal = Refusal{RecordText::StringTooLong, {std::to_string(kMaxStringBytes)}};
    return false;
  }
  bool enter() {
    if (++depth_ <= kMaxDepth) return true;
    refusal = Refusal{RecordText::TooDeep, {std::to_string(kMaxDepth)}};
    return false;
  }
  bool leave() {
    --depth_;
    return true;
  }

  static constexpr int kNumberOverflow = 406;  // the parser's id for a number beyond a double

  std::size_t contentEnd_;                   // bytes up to the last one that is not white space
  std::string lastKey_;                      // the entry whose value the parser is reading
  std::vector<std::set<std::string>> keys_;  // of each object being read, the keys so far
  int depth_ = 0;
};

}  // namespace ovra::records
