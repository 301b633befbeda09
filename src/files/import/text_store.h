// Texts kept after the text they were read from is gone, each a view into
// blocks that never move, so that thousands of short texts (the dates of a
// table, quoted in messages about its order) cost their bytes and little
// more.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace prognoz {

class TextStore {
 public:
  // A copy of `text` that lives as long as the store (moved or not).
  std::string_view Keep(std::string_view text);

 private:
  // The bytes of a block; a longer text gets a block of its own.
  static constexpr std::size_t BlockSize = std::size_t{64} << 10;

  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t lastSize_ = 0;  // the bytes of the last block
  std::size_t lastUsed_ = 0;  // and those of them taken
};

}  // namespace prognoz
