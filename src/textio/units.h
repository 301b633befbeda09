// The units of the run: the console and the numbered text-file units bound
// to it, kept in the order they were bound.
#pragma once

#include <optional>
#include <string_view>

#include "textio/byte_channel.h"
#include "textio/platform.h"
#include "textio/text_unit.h"

namespace prognoz {

class UnitTable {
 public:
  static constexpr int MaxFileUnits = 20;
  static constexpr int MaxNameLength = 81;

  UnitTable();
  UnitTable(const UnitTable&) = delete;
  UnitTable& operator=(const UnitTable&) = delete;

  // Standard input and standard output.
  TextUnit& Console() { return console_; }
  // The file unit bound under `number`, or null.
  TextUnit* Find(int number);
  // Whether another file unit can be bound.
  bool HasRoom() const { return boundCount_ < MaxFileUnits; }
  // Records an opened file as unit `number`; the table owns the handle.
  TextUnit& Add(int number, std::string_view name, platform::Handle handle);
  // Closes the file units in binding order, then the console.
  void CloseAll();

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
  int boundCount_ = 0;
};

// The units of this process.
UnitTable& Units();

}  // namespace prognoz
