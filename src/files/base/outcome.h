// Outcome: what a step of the companion came to, the one result type of its
// rooms (the import, the file check, the report), of its file output and of
// its command line: what was refused, if anything, and the messages, which
// a sound outcome may have too (notes, warnings). Only the companion's
// front end turns an outcome into an exit status.
#pragma once

#include <string_view>

#include "files/base/message_list.h"

namespace prognoz {

// What a step refused.
enum class Refused {
  Nothing,     // all well
  Files,       // an input refused or found faulty, or a file not written
  CommandLine  // the command line asks for what cannot be done
};

struct Outcome {
  Refused refused = Refused::Nothing;
  MessageList messages;  // in the order they are to be shown

  bool Sound() const { return refused == Refused::Nothing; }

  // Refuses `what` with one more message about `file`, placed as in
  // MessageList::Add.
  void Refuse(Refused what, std::string_view file, int line, int column,
              std::string_view text) {
    refused = what;
    messages.Add(file, line, column, text);
  }

  // Takes the messages of `later` after these, and its refusal when this
  // refused nothing.
  void Add(const Outcome& later) {
    if (Sound()) refused = later.refused;
    for (const std::string& line : later.messages.Lines()) messages.Add(line);
  }
};

// The command line refused, with `error` as the one message.
inline Outcome CommandLineFault(std::string_view error) {
  Outcome outcome;
  outcome.refused = Refused::CommandLine;
  outcome.messages.Add(error);
  return outcome;
}

// The files refused, with one message about `file`.
inline Outcome FilesFault(std::string_view file, std::string_view text) {
  Outcome outcome;
  outcome.Refuse(Refused::Files, file, 0, 0, text);
  return outcome;
}

}  // namespace prognoz
