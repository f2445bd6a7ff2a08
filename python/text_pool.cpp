/*
 * Stores each distinct text once, so equal texts share one address. Comments and errors intern the
 * whole messages text first and use that address as the key of what is derived from it.
 */
#include "python/text_pool.h"

#include "panel/panel_script.h"
#include "python/error_numbers.h"

namespace ovra::python {

const std::string* TextPool::intern(std::string_view text) {
  if (text.empty()) return nullptr;
  if (const auto found = index_.find(text); found != index_.end()) return found->second;
  const std::string* kept = &texts_.emplace_back(text);
  // The key must view the kept string, not the argument, whose characters may not outlive the
  // call.
  index_.emplace(*kept, kept);
  return kept;
}

const std::string* TextPool::otherComments(std::string_view messages) {
  if (messages.empty()) return nullptr;
  const std::string* kept = intern(messages);
  auto [entry, added] = comments_.try_emplace(kept, nullptr);
  if (added) {
    std::string lines;
    forEachMessageLine(messages, [&lines](std::string_view line) {
      if (!lines.empty()) lines += '\n';
      lines += line;
    });
    // Without any line this stores null, and the entry still prevents a second split.
    entry->second = intern(lines);
  }
  lastMessages_ = kept;
  lastComments_ = entry->second;
  return lastComments_;
}

TextPool::Error TextPool::error(std::string_view messages) {
  const std::string* kept = intern(messages);
  if (kept == nullptr) return {};
  auto [entry, added] = numbers_.try_emplace(kept, 0);
  if (added) entry->second = errorNumberOf(*kept);
  return {kept, entry->second};
}

}  // namespace ovra::python
