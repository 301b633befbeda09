// A real terminal for the built program: a pane of a tmux server of its
// own, whose socket, configuration and records live in a scratch folder of
// their own, so that tests running side by side never meet. The server is
// killed at destruction.
#pragma once

#include <string>

#include "support/program_runner.h"

namespace prognoz::tests {

class TerminalPane {
 public:
  // Why the pane cannot run here (tmux is not installed), or empty.
  static std::string WhyNot();

  // Runs `command` in `folder` in a pane with LANG set to `lang` and
  // LC_ALL, LC_CTYPE unset. The terminal echoes nothing typed and sends
  // every byte as it is written, so that Output() holds the program's bytes
  // and nothing else; it records them from before the program starts.
  TerminalPane(const ScratchFolder& folder, const std::string& command,
               const std::string& lang);
  ~TerminalPane();
  TerminalPane(const TerminalPane&) = delete;
  TerminalPane& operator=(const TerminalPane&) = delete;

  // What the pane shows, the lines scrolled off included, in UTF-8.
  std::string Screen() const;
  // Waits until the pane shows `text`; false when it does not in time.
  bool WaitToShow(const std::string& text) const;
  // Types `text` and Enter.
  void Type(const std::string& text) const;
  // Waits for the program's end: its exit status, or -1 when it does not
  // end in time.
  int WaitForExit() const;
  // Waits until the bytes written to the terminal are `expected`, or the
  // time is up; returns them as they then stand.
  std::string OutputOnceItIs(const std::string& expected) const;

 private:
  // Runs tmux with this pane's server and `arguments`; its standard output.
  std::string Tmux(const std::string& arguments) const;

  ScratchFolder control_;  // the socket, configuration, output and status
};

}  // namespace prognoz::tests
