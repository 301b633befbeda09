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
                         platform::Handle handle) {
  assert(boundCount_ < MaxFileUnits);
  BoundFile& file = files_[boundCount_++];
  file.number = number;
  const std::size_t length =
      std::min(name.size(), static_cast<std::size_t>(MaxNameLength));
  std::copy_n(name.data(), length, file.name);
  file.channel.emplace(handle);
  file.unit.emplace(UnitKind::File, std::string_view(file.name, length),
                    *file.channel, *file.channel);
  return *file.unit;
}

}  // namespace prognoz
