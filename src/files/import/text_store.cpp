/*
 * Copies texts one after another into the last block, and opens a new one when what is left of it
 * is too short.
 */
#include "files/import/text_store.h"

#include <algorithm>

namespace prognoz {

std::string_view TextStore::Keep(std::string_view text) {
  if (text.empty()) return {};
  if (blocks_.empty() || text.size() > lastSize_ - lastUsed_) {
    // A text over 64 KiB gets a block of exactly its size.
    lastSize_ = std::max(BlockSize, text.size());
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(lastSize_));
    lastUsed_ = 0;
  }
  char* const at = blocks_.back().get() + lastUsed_;
  std::copy(text.begin(), text.end(), at);
  lastUsed_ += text.size();
  return {at, text.size()};
}

}  // namespace prognoz
