// The terminal in front of the user. The console texts are code page 866
// bytes, as every program and file that reads them expects; a person at a
// terminal of another character set must still read them. The system files
// do it beside the standard streams (posix.cpp, win32.cpp); redirected
// streams keep their bytes.
#pragma once

#include <cstdint>

namespace prognoz {

// What the program shows: the dialogue of a run, whose bytes scripts and
// files read, or only its usage or version, which are no part of that
// dialogue and are for a person to read wherever they go.
enum class ConsoleText : std::uint8_t { Dialogue, Information };

// Readies the terminal for the run and puts it back afterwards. main holds
// one for the whole run, whichever way the run ends; the companion has none.
class TerminalSession {
 public:
  // POSIX: finds out once which standard streams are a terminal of a UTF-8
  // locale; their bytes are then turned into UTF-8 as they are written, and
  // typed UTF-8 into code page 866 as it is read. For Information, standard
  // output and the error output are turned into UTF-8 in a UTF-8 locale
  // wherever they go, a pipe or a file too. Windows: sets the code pages of
  // a console that standard output shows to 866, for either text; a pipe or
  // a file gets the code page 866 bytes, the OEM code page of a Russian
  // Windows, which its console tools read.
  explicit TerminalSession(ConsoleText text);
  // Ends the conversion, or puts back the console code pages found.
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;
};

}  // namespace prognoz
