#include "e2e/terminal_pane.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <thread>

namespace prognoz::tests {
namespace {

constexpr auto Patience = std::chrono::seconds(20);
constexpr auto PollInterval = std::chrono::milliseconds(20);

// Polls `done` until it holds or the time is up; whether it held.
bool PollUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + Patience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(PollInterval);
  }
  return true;
}

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

std::string OutputOf(const std::string& command) {
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
  std::string output;
  char block[4096];
  for (std::size_t count = 0;
       (count = std::fread(block, 1, sizeof block, pipe)) > 0;) {
    output.append(block, count);
  }
  ::pclose(pipe);
  return output;
}

}  // namespace

std::string TerminalPane::WhyNot() {
  if (std::system("command -v tmux >/dev/null 2>&1") != 0) {
    return "tmux is not installed (Debian package tmux); the tests in a real "
           "terminal are skipped";
  }
  return {};
}

TerminalPane::TerminalPane(const ScratchFolder& folder,
                           const std::string& command,
                           const std::string& lang) {
  // A dead pane stays, so that what it shows can be read after the end; the
  // script below is for sh, whatever the user's shell.
  control_.Write("tmux.conf",
                 "set -g remain-on-exit on\nset -g history-limit 10000\n"
                 "set -g default-shell /bin/sh\n");
  // The program starts only when the terminal is set and its output is
  // being recorded: the ready file says the first, the typed "go" starts it.
  const std::string script =
      "stty -echo -opost && touch " + Quoted(control_.PathOf("ready")) +
      " && read go && env -u LC_ALL -u LC_CTYPE LANG=" + Quoted(lang) + " " +
      command + "; echo $? > " + Quoted(control_.PathOf("status"));
  Tmux("-f " + Quoted(control_.PathOf("tmux.conf")) +
       " new-session -d -s prognoz -x 100 -y 50 -c " + Quoted(folder.Path()) +
       " " + Quoted(script));
  Tmux("pipe-pane -t prognoz -o " +
       Quoted("cat > " + Quoted(control_.PathOf("output"))));
  if (!PollUntil([this] { return control_.Exists("ready"); })) {
    Tmux("kill-server");
    throw std::runtime_error("the terminal pane did not start");
  }
  Type("go");
}

TerminalPane::~TerminalPane() {
  try {
    Tmux("kill-server");
  } catch (...) {  // nothing more to do from a destructor
  }
}

std::string TerminalPane::Screen() const {
  return Tmux("capture-pane -p -J -S - -t prognoz");
}

bool TerminalPane::WaitToShow(const std::string& text) const {
  return PollUntil([&] { return Screen().find(text) != std::string::npos; });
}

void TerminalPane::Type(const std::string& text) const {
  Tmux("send-keys -t prognoz -l " + Quoted(text));
  Tmux("send-keys -t prognoz Enter");
}

int TerminalPane::WaitForExit() const {
  int status = -1;
  PollUntil([&] {
    const std::string text = control_.Read("status");
    if (text.empty() || text.back() != '\n') return false;
    status = std::atoi(text.c_str());
    return true;
  });
  return status;
}

std::string TerminalPane::OutputOnceItIs(const std::string& expected) const {
  PollUntil([&] { return control_.Read("output") == expected; });
  return control_.Read("output");
}

std::string TerminalPane::Tmux(const std::string& arguments) const {
  return OutputOf("tmux -u -S " + Quoted(control_.PathOf("socket")) + " " +
                  arguments + " 2>/dev/null");
}

}  // namespace prognoz::tests
