// The units of a run: the console and the numbered text-file units bound
// to it, kept in the order they were bound.
#pragma once

#include <optional>
#include <string_view>

#include "platform/system.h"
#include "textio/byte_channel.h"
#include "textio/text_unit.h"

namespace prognoz {

class UnitTable {
 public:
  static constexpr int MaxFileUnits = 20;
  static constexpr int MaxNameLength = 81;

  // The console over standard input and standard output; no file unit.
  UnitTable();
  UnitTable(const UnitTable&) = delete;
  UnitTable& operator=(const UnitTable&) = delete;

  // Standard input and standard output.
  TextUnit& Console() { return console_; }
  // The file unit bound under `number`, or null.
  TextUnit* Find(int number);
  // Records an opened file as unit `number`; the table owns the handle. A
  // `readOnly` unit refuses to be written as a file opened for reading only
  // does. At most MaxFileUnits are added.
  TextUnit& Add(int number, std::string_view name, platform::Handle handle,
                bool readOnly = false);
  // Whether a file unit is bound to the file `identity` names.
  bool Binds(const platform::FileIdentity& identity) const;
  // Closes the file units in binding order, then the console; calls
  // `failed(unit, failure)` for each unit whose last write-out fails.
  template <class Failed>
  void CloseAll(Failed failed);

 private:
  struct BoundFile {
    int number = 0;
    char name[MaxNameLength] = {};
    std::optional<SystemChannel> channel;
    std::optional<TextUnit> unit;
  };

  SystemChannel consoleInput_;
  SystemChannel consoleOutput_;
  TextUnit console_;
  BoundFile files_[MaxFileUnits];
  int boundCount_ = 0;  // files_ in use, in binding order
};

template <class Failed>
void UnitTable::CloseAll(Failed failed) {
  for (int i = 0; i < boundCount_; ++i) {
    TextUnit& unit = *files_[i].unit;
    if (const FailureNumber failure = unit.Close();
        failure != FailureNumber::None) {
      failed(unit, failure);
    }
  }
  (void)console_.Close();
}

}  // namespace prognoz
