// Runs the built program in a scratch folder, for end-to-end tests.
//
// The program is the one the build made, unless PROGNOZ_PROGRAM names
// another (PROGNOZ_FILES_PROGRAM for the companion prognoz-files);
// PROGNOZ_LAUNCHER, when set, is put before it (for example "wine" for the
// Windows build). A launch under it that gives a failing status and no
// output at all never reached the program, so it is made again, up to four
// times in all, and each new launch is said on the error output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace prognoz::tests {

// A fresh empty folder, removed with everything in it at destruction.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string PathOf(std::string_view name) const;
  void Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;
  bool Exists(std::string_view name) const;
  // The names of what the folder holds, sorted.
  std::vector<std::string> Names() const { return NamesIn(path_); }
  // The same for any folder, such as one inside it.
  static std::vector<std::string> NamesIn(const std::string& folder);

 private:
  std::string path_;
};

struct RunResult {
  int exitStatus = -1;  // 128 + the signal for a shell's command it ended
  std::string standardOutput;
  std::string errorOutput;
  // With RunOptions::measurePeakMemory: the most memory any process of the
  // run held resident, in KiB (getrusage's ru_maxrss of its children).
  long peakMemoryKiB = 0;
};

struct RunOptions {
  std::string standardInput;
  // Shell words run before the program in its folder, such as "ulimit -n 5;".
  std::string shellPrefix;
  // Shell words that the program's command line is started with, such as a
  // command that runs it as another user.
  std::string commandPrefix;
  // Where standard output goes instead of a file the test reads, such as
  // "/dev/full".
  std::string standardOutputPath;
  // The program to run instead of the built one, such as a copy in a folder
  // that another user can reach.
  std::string program;
  // The command line run instead of the program's, such as
  // CompanionCommand() + " check".
  std::string command;
  // Whether to measure the peak memory of the run, in a process of its own
  // so that no earlier run of the test counts.
  bool measurePeakMemory = false;
};

RunResult RunProgramIn(const ScratchFolder& folder, const RunOptions& options);

// The program's command line as the tests run it.
std::string ProgramCommand();

// The path of the program that ProgramCommand runs.
std::string ProgramPath();

// The companion program's command line as the tests run it.
std::string CompanionCommand();

// The path of the program that CompanionCommand runs.
std::string CompanionPath();

// Runs the companion with `arguments` in `folder`, `standardInput` on its
// standard input, in a locale whose language is English.
RunResult RunCompanionIn(const ScratchFolder& folder,
                         const std::string& arguments,
                         const std::string& standardInput = {});

// Whether the tests run a Windows build under a launcher.
bool RunsUnderLauncher();

// How to run a program as a user that permission bits bind, which root is
// not.
struct Unprivileged {
  std::string commandPrefix;  // empty when the tests already run as one
  std::string whyNot;         // why it cannot be done, or empty
};

// The user, made when the tests run as root and there is none.
Unprivileged UnprivilegedUser();

}  // namespace prognoz::tests
