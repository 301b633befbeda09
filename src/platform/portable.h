// Code both system files (posix.cpp, win32.cpp) use: the name of a
// temporary file beside its target, and the table of the temporary files
// that an ending signal or console event removes. For them alone; callers
// use system.h.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/system.h"

namespace prognoz::platform {

// The longest start of `name` of at most `most` bytes that ends between two
// UTF-8 characters.
std::string_view CutName(std::string_view name, std::size_t most);

// Where the last part of `name` starts: after the last of the system's
// folder `separators`; 0 for a bare name.
std::size_t FileNameStart(std::string_view name, std::string_view separators);

// The start of a temporary file's name beside `target`: the target's
// folder, a dot and the target's own name cut to at most `most` bytes, to
// which the system file adds a part that makes the name new.
std::string TemporaryStem(std::string_view target, std::string_view separators,
                          std::size_t most);

// The temporary files that an ending signal or console event removes: their
// names in the system's characters, prepared before they are armed, so that
// the handler only reads them.
template <class Char, std::size_t Length>
struct TemporaryNames {
  Char names[MaxTemporaryFiles][Length] = {};
  std::atomic<bool> armed[MaxTemporaryFiles] = {};
  bool handlersSet = false;  // the handler is in place

  // The first slot without an armed name; MaxTemporaryFiles when all are.
  int FreeSlot() const {
    int slot = 0;
    while (slot < MaxTemporaryFiles && armed[slot].load()) ++slot;
    return slot;
  }

  // Disarms every slot armed with `name`.
  void Forget(std::basic_string_view<Char> name) {
    for (int i = 0; i < MaxTemporaryFiles; ++i) {
      if (armed[i].load() && name == names[i]) armed[i].store(false);
    }
  }

  // Calls `remove(name)` for every armed name; safe in a signal handler
  // when `remove` is.
  template <class Remove>
  void RemoveArmed(Remove remove) const {
    for (int i = 0; i < MaxTemporaryFiles; ++i) {
      if (armed[i].load()) remove(names[i]);
    }
  }
};

}  // namespace prognoz::platform
