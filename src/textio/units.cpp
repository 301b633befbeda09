#include "textio/units.h"

#include <algorithm>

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

void UnitTable::CloseAll() {
  for (int i = 0; i < boundCount_; ++i) files_[i].unit->Close();
  console_.Close();
}

UnitTable& Units() {
  static UnitTable units;
  return units;
}

}  // namespace prognoz
