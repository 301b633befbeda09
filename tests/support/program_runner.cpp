#include "support/program_runner.h"

#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace prognoz::tests {
namespace {

namespace fs = std::filesystem;

// Single quotes keep the shell from interpreting anything inside them. A quote in the text closes
// the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// Gives an empty string when the file cannot be opened.
std::string ReadWhole(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The launcher and a blank, or nothing when there is none.
std::string LauncherPrefix() {
  // The launcher goes into the command unquoted, so it may carry arguments of its own.
  const char* launcher = std::getenv("PROGNOZ_LAUNCHER");
  return launcher != nullptr && *launcher != '\0' ? std::string(launcher) + " "
                                                  : std::string();
}

// Runs `command` with the shell in a child process of its own and gives
// its exit status and the peak memory of its descendants.
int RunMeasured(const std::string& command, long& peakMemoryKiB) {
  int channel[2];
  if (::pipe(channel) != 0) throw std::runtime_error("cannot make a pipe");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    ::close(channel[0]);
    // RUSAGE_CHILDREN counts the children a process has waited for. This forked child has none
    // yet, so the figure covers this command alone and not what the test process ran earlier.
    const long status = std::system(command.c_str());
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    const long report[2] = {status, usage.ru_maxrss};
    const ssize_t written = ::write(channel[1], report, sizeof report);
    ::_exit(written == static_cast<ssize_t>(sizeof report) ? 0 : 1);
  }
  ::close(channel[1]);
  long report[2] = {-1, 0};
  // The parent's own write end is closed by now, so if the child dies without writing, read
  // returns 0 instead of blocking forever.
  const ssize_t got = ::read(channel[0], report, sizeof report);
  ::close(channel[0]);
  int ignored = 0;
  ::waitpid(child, &ignored, 0);
  if (got != static_cast<ssize_t>(sizeof report)) {
    throw std::runtime_error("the measured run gave no report");
  }
  peakMemoryKiB = report[1];
  return static_cast<int>(report[0]);
}

// A full command line wins over a program path, and that over the built program. Only the last
// gets the launcher here; `command` is used word for word.
std::string CommandToRun(const RunOptions& options) {
  if (!options.command.empty()) return options.command;
  if (!options.program.empty()) return Quoted(options.program);
  return ProgramCommand();
}

// How often a launch that never started the program is made in all.
constexpr int MaxLaunches = 4;

// Whether a run under the launcher never reached the program: a non-zero
// status with nothing at all on standard output and error output. Every run
// of either program that ends in failure says why on one of them, and wine
// fails to start a program (no server, a prefix not ready, the machine too
// busy) with a status of its own and no word when its messages are off.
bool LaunchFailed(int status, const RunResult& run, bool outputRead) {
  const bool exited = WIFEXITED(status);
  return RunsUnderLauncher() && outputRead && run.errorOutput.empty() &&
         run.standardOutput.empty() && (!exited || WEXITSTATUS(status) != 0);
}

}  // namespace

ScratchFolder::ScratchFolder() {
  std::string pattern =
      (fs::temp_directory_path() / "prognoz-test-XXXXXX").string();
  // mkdtemp replaces the X's in `pattern` itself, which then holds the folder's real name.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a scratch folder");
  }
  path_ = pattern;
  // Other users must reach the folder for the tests that run as one.
  fs::permissions(path_, fs::perms::all);
}

ScratchFolder::~ScratchFolder() {
  // With an error code, a failed removal is ignored rather than thrown out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string ScratchFolder::PathOf(std::string_view name) const {
  return (fs::path(path_) / name).string();
}

void ScratchFolder::Write(std::string_view name, std::string_view bytes) const {
  std::ofstream file(PathOf(name), std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ScratchFolder::Read(std::string_view name) const {
  return ReadWhole(PathOf(name));
}

bool ScratchFolder::Exists(std::string_view name) const {
  std::error_code ignored;
  // symlink_status does not follow links, so a link whose target is gone still counts as existing.
  return fs::exists(fs::symlink_status(PathOf(name), ignored));
}

std::vector<std::string> ScratchFolder::NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator promises no order; sorting lets tests compare the list directly.
  std::sort(names.begin(), names.end());
  return names;
}

std::string ProgramCommand() {
  return LauncherPrefix() + Quoted(ProgramPath());
}

std::string ProgramPath() {
  const char* program = std::getenv("PROGNOZ_PROGRAM");
  return program != nullptr && *program != '\0' ? program
                                                : PROGNOZ_PROGRAM_PATH;
}

std::string CompanionCommand() {
  return LauncherPrefix() + Quoted(CompanionPath());
}

std::string CompanionPath() {
  const char* program = std::getenv("PROGNOZ_FILES_PROGRAM");
  return program != nullptr && *program != '\0' ? program
                                                : PROGNOZ_FILES_PROGRAM_PATH;
}

Unprivileged UnprivilegedUser() {
  // Both strings empty means that no change of user is needed.
  if (::geteuid() != 0) return {};
  if (std::system("command -v setpriv >/dev/null 2>&1") != 0) {
    return {"", "the tests run as root and setpriv is not installed"};
  }
  // When "nobody" is missing, an account is created. The result of useradd is ignored, since the
  // second lookup shows whether there is a user.
  const passwd* user = ::getpwnam("nobody");
  if (user == nullptr) {
    (void)std::system(
        "useradd --system --no-create-home --shell /usr/sbin/nologin "
        "prognoz-test >/dev/null 2>&1");
    user = ::getpwnam("prognoz-test");
  }
  if (user == nullptr) {
    return {"", "the tests run as root and no unprivileged user can be had"};
  }
  // --clear-groups drops root's supplementary groups, which could otherwise still grant access.
  return {"setpriv --reuid=" + std::to_string(user->pw_uid) +
              " --regid=" + std::to_string(user->pw_gid) + " --clear-groups",
          ""};
}

bool RunsUnderLauncher() {
  const char* launcher = std::getenv("PROGNOZ_LAUNCHER");
  return launcher != nullptr && *launcher != '\0';
}

RunResult RunProgramIn(const ScratchFolder& folder, const RunOptions& options) {
  const fs::path control =
      fs::path(folder.Path()).parent_path() /
      (fs::path(folder.Path()).filename().string() + ".io");
  fs::create_directories(control);
  const fs::path input = control / "stdin";
  const fs::path output = control / "stdout";
  const fs::path errors = control / "stderr";
  {
    std::ofstream file(input, std::ios::binary | std::ios::trunc);
    file << options.standardInput;
  }
  const std::string outputPath = options.standardOutputPath.empty()
                                     ? output.string()
                                     : options.standardOutputPath;
  const std::string command =
      "cd " + Quoted(folder.Path()) + " && " + options.shellPrefix + " " +
      options.commandPrefix + " " + CommandToRun(options) + " < " +
      Quoted(input.string()) + " > " + Quoted(outputPath) + " 2> " +
      Quoted(errors.string());
  // A run whose standard output goes elsewhere cannot tell a silent
  // launch, so it is made once.
  const bool outputRead = options.standardOutputPath.empty();
  RunResult result;
  for (int launch = 1;; ++launch) {
    result = {};
    const int status = options.measurePeakMemory
                           ? RunMeasured(command, result.peakMemoryKiB)
                           : std::system(command.c_str());
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.standardOutput = ReadWhole(output);
    result.errorOutput = ReadWhole(errors);
    if (!LaunchFailed(status, result, outputRead) || launch == MaxLaunches) {
      break;
    }
    std::cerr << "program_runner: the launcher ended with status "
              << result.exitStatus << " and no output at all: it never "
              << "started the program; launching it again (" << launch + 1
              << " of " << MaxLaunches << ")\n";
  }
  std::error_code ignored;
  fs::remove_all(control, ignored);
  return result;
}

// `arguments` is pasted in unquoted and split by the shell, so callers must quote names with
// blanks or special characters.
RunResult RunCompanionIn(const ScratchFolder& folder,
                         const std::string& arguments,
                         const std::string& standardInput) {
  RunOptions options;
  // English words whatever the tester's locale; the tests of the language
  // choice set the locale themselves.
  options.command =
      "env LC_ALL=C.UTF-8 " + CompanionCommand() + " " + arguments;
  options.standardInput = standardInput;
  return RunProgramIn(folder, options);
}

}  // namespace prognoz::tests
