/*
 * Keeps each file unit in a fixed slot beside the channel and the name it refers to. Add fills the
 * next free slot; Find and Binds search the filled ones in binding order. Slots are never moved or
 * released, so a returned unit stays valid as long as the table.
 */
#include "textio/units.h"

#include <algorithm>
#include <cassert>

namespace prognoz {

UnitTable::UnitTable()
    : consoleInput_(platform::StandardInput()),
      consoleOutput_(platform::StandardOutput()),
      console_(UnitKind::Console, ConsoleName, consoleInput_, consoleOutput_) {}

TextUnit* UnitTable::Find(int number) {
  for (int i = 0; i < boundCount_; ++i) {
    if (files_[i].number == number) return &*files_[i].unit;
  }
  return nullptr;
}

TextUnit& UnitTable::Add(int number, std::string_view name,
                         platform::Handle handle, bool readOnly) {
  assert(boundCount_ < MaxFileUnits);
  BoundFile& file = files_[boundCount_++];
  file.number = number;
  const std::size_t length =
      std::min(name.size(), static_cast<std::size_t>(MaxNameLength));
  // The unit holds only a view of its name, so the text is copied into the slot, cut to
  // MaxNameLength bytes and without a terminator.
  std::copy_n(name.data(), length, file.name);
  file.channel.emplace(handle, readOnly);
  file.unit.emplace(UnitKind::File, std::string_view(file.name, length),
                    *file.channel, *file.channel);
  return *file.unit;
}

bool UnitTable::Binds(const platform::FileIdentity& identity) const {
  for (int i = 0; i < boundCount_; ++i) {
    // Identities are asked of the bound handles at each call; names and unit numbers play no part.
    if (platform::SameFile(platform::IdentityOf(files_[i].channel->Handle()),
                           identity)) {
      return true;
    }
  }
  return false;
}

}  // namespace prognoz
