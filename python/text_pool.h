#pragma once
// Texts kept once however many rows share them: the rows of a network mostly repeat the same
// few warnings and errors, so a row holds a pointer to its text rather than a copy.

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ovra::python {

class TextPool {
 public:
  // The kept copy of `text`; null for an empty text.
  const std::string* intern(std::string_view text) {
    if (text.empty()) return nullptr;
    if (const auto found = index_.find(text); found != index_.end()) return found->second;
    const std::string* kept = &texts_.emplace_back(text);
    index_.emplace(*kept, kept);
    return kept;
  }

 private:
  std::deque<std::string> texts_;  // a deque never moves what it holds
  std::unordered_map<std::string_view, const std::string*> index_;
};

}  // namespace ovra::python
