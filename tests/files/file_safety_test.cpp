// The built prognoz-files never loses a file and never holds more than it
// must, end to end: no output written over an input, every replacement
// whole, through a link to the file it names and never over a device, a
// FIFO or a socket, no temporary file left by a signal; every input bounded,
// a failed read or a want of memory a refusal, messages that quote safely
// and say why, and inputs that prognoz would wait on refused unread.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/program_runner.h"
#include "support/sample_files.h"
#include "support/sanitized_build.h"

namespace prognoz {
namespace {

namespace fs = std::filesystem;
using tests::CompanionCommand;
using tests::RunCompanionIn;
using tests::RunOptions;
using tests::RunProgramIn;
using tests::RunResult;
using tests::SanitizedBuild;
using tests::ScratchFolder;

const std::string FreeFormDraws = tests::FreeFormTwoDraws();
const std::string TwoDraws = tests::TwoDrawHistory();

// The companion with `arguments`, run by the shell in `folder`, in English.
RunResult RunShell(const ScratchFolder& folder, const std::string& before,
                   const std::string& arguments, const std::string& after = "",
                   bool measure = false) {
  RunOptions options;
  // In braces, so that the case's own redirections and pipes stand.
  options.command = "{ " + before + " env LC_ALL=C.UTF-8 " +
                    CompanionCommand() + " " + arguments + " " + after + "; }";
  options.measurePeakMemory = measure;
  return RunProgramIn(folder, options);
}

std::string UsageError(const char* command, const std::string& error) {
  return std::string("prognoz-files ") + command + ": " + error +
         "\nTry 'prognoz-files " + command + " --help'.\n";
}

// A command whose output would be one of its inputs.
struct OverlapCase {
  const char* what;
  std::function<void(const ScratchFolder&)> prepare;
  std::string arguments;
  std::string after;  // the command's redirections
  const char* command;
  std::string error;
};

void ExpectRefusedBeforeReading(const OverlapCase& c) {
  SCOPED_TRACE(c.what);
  ScratchFolder folder;
  folder.Write("x.csv", FreeFormDraws);
  folder.Write("Tyraji.txt", "history");
  folder.Write("Prognoz.txt", "forecast");
  if (c.prepare) c.prepare(folder);
  const RunResult run = RunShell(folder, "", c.arguments, c.after);
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(run.errorOutput, UsageError(c.command, c.error));
  EXPECT_EQ(folder.Read("x.csv"), FreeFormDraws);
  EXPECT_EQ(folder.Read("Tyraji.txt"), "history");
}

TEST(CompanionFiles, AnOutputThatIsAnInputIsAUsageError) {
  const auto symlink = [](const char* target, const char* link) {
    return [=](const ScratchFolder& f) {
      fs::create_symlink(target, f.PathOf(link));
    };
  };
  const auto hardLink = [](const char* target, const char* link) {
    return [=](const ScratchFolder& f) {
      fs::create_hard_link(f.PathOf(target), f.PathOf(link));
    };
  };
  const OverlapCase cases[] = {
      {"by name", nullptr, "draws --range 49 -o x.csv x.csv", "", "draws",
       "--output would write over x.csv"},
      {"by another spelling of the name", nullptr,
       "draws --range 49 -o ./x.csv x.csv", "", "draws",
       "--output would write over x.csv"},
      {"through a symbolic link", symlink("x.csv", "lnk"),
       "forecast -o ./x.csv lnk", "", "forecast",
       "--output would write over lnk"},
      {"through a hard link", hardLink("x.csv", "hard.csv"),
       "draws --range 49 -o hard.csv x.csv", "", "draws",
       "--output would write over x.csv"},
      {"as the file standard input reads", nullptr, "draws --range 49 -o x.csv",
       "< x.csv", "draws", "--output would write over <stdin>"},
      {"standard output as the input", nullptr, "draws --range 49 -o - x.csv",
       ">> x.csv", "draws", "<stdout> would write over x.csv"},
      {"a report file through a hard link", hardLink("Tyraji.txt", "r.json"),
       "report --json r.json", "", "report",
       "--json would write over Tyraji.txt"},
      // Standard output, which the text of report and check goes to, as
      // an input: opened for reading and writing, or appended to.
      {"the report's text over the history", nullptr, "report -q",
       "1<> Tyraji.txt", "report", "<stdout> would write over Tyraji.txt"},
      {"the report's text appended to the forecast", nullptr, "report -q",
       ">> Prognoz.txt", "report", "<stdout> would write over Prognoz.txt"},
      {"the findings over the history", nullptr, "check", "1<> Tyraji.txt",
       "check", "<stdout> would write over Tyraji.txt"},
      {"the findings appended to the forecast", nullptr, "check",
       ">> Prognoz.txt", "check", "<stdout> would write over Prognoz.txt"},
      {"a report file through a link to Tyraji.txt", symlink("Tyraji.txt", "l"),
       "report --csv l", "", "report", "--csv would write over Tyraji.txt"},
      // compare reads a history and forecasts named on its command line,
      // and writes its text on standard output as report does.
      {"the comparison's text over the history", nullptr,
       "compare -q Prognoz.txt x.csv", "1<> Tyraji.txt", "compare",
       "<stdout> would write over Tyraji.txt"},
      {"the comparison's text appended to a forecast", nullptr,
       "compare -q Prognoz.txt x.csv", ">> x.csv", "compare",
       "<stdout> would write over x.csv"},
      {"the comparison's JSON through a hard link to a forecast",
       hardLink("x.csv", "c.json"), "compare --json c.json Prognoz.txt x.csv",
       "", "compare", "--json would write over x.csv"},
      {"the comparison's page through a link to the history",
       symlink("Tyraji.txt", "page"), "compare -o page Prognoz.txt x.csv", "",
       "compare", "--output would write over Tyraji.txt"},
      {"the comparison's CSV over a forecast in a folder",
       [](const ScratchFolder& f) {
         fs::create_directory(f.PathOf("hot"));
         f.Write("hot/Prognoz.txt", "forecast");
       },
       "compare --csv ./hot/Prognoz.txt hot x.csv", "", "compare",
       "--csv would write over hot/Prognoz.txt"},
      {"the comparison's page beside the history and its JSON there",
       [](const ScratchFolder& f) { fs::create_directory(f.PathOf("draws")); },
       "compare --history draws --json draws/prognoz-compare.html "
       "Prognoz.txt x.csv",
       "", "compare", "the page and --json name the same file"},
  };
  for (const OverlapCase& c : cases) ExpectRefusedBeforeReading(c);
}

// Outputs that are not there yet, compared by the file each will make: a
// link to nothing names the file it points to, resolved from the link's
// folder, through any chain of links.
TEST(CompanionFiles, OutputsThatWillBeOneFileAreAUsageError) {
  const auto links =
      [](const std::vector<std::pair<const char*, const char*>>& made) {
        return [made](const ScratchFolder& f) {
          for (const auto& [target, link] : made) {
            fs::create_symlink(target, f.PathOf(link));
          }
        };
      };
  const std::string prizes =
      "draws --columns Nr1-Nr6 --prize 6=P6 --range 49 x.csv ";
  const OverlapCase cases[] = {
      {"a link to nothing and the file it points to", links({{"T.txt", "tl"}}),
       prizes + "--prizes-out tl -o T.txt", "", "draws",
       "--output and --prizes-out name the same file"},
      {"the same, the other way round", links({{"T.txt", "tl"}}),
       prizes + "--prizes-out T.txt -o tl", "", "draws",
       "--output and --prizes-out name the same file"},
      {"a link to nothing in another folder",
       [](const ScratchFolder& f) {
         fs::create_directory(f.PathOf("sub"));
         fs::create_symlink("../T.txt", f.PathOf("sub/tl"));
       },
       prizes + "--prizes-out sub/tl -o ./T.txt", "", "draws",
       "--output and --prizes-out name the same file"},
      {"a chain of links to nothing", links({{"l2", "l1"}, {"T.txt", "l2"}}),
       prizes + "--prizes-out l1 -o T.txt", "", "draws",
       "--output and --prizes-out name the same file"},
      {"two links to one file not there yet",
       links({{"out.json", "a"}, {"out.json", "b"}}), "report --json a --csv b",
       "", "report", "--json and --csv name the same file"},
      {"a link to nothing and the file, among report files",
       links({{"out.json", "link"}}), "report --json out.json --csv link", "",
       "report", "--json and --csv name the same file"},
      {"the page by its default name and through a link",
       links({{"prognoz-report.html", "page"}}), "report --json page", "",
       "report", "the page and --json name the same file"},
      {"a name with . and .. and the plain one",
       [](const ScratchFolder& f) { fs::create_directory(f.PathOf("sub")); },
       "report --json ./sub/../out.json --csv out.json", "", "report",
       "--json and --csv name the same file"},
      {"the comparison's page by its default name and through a link",
       links({{"prognoz-compare.html", "page"}}),
       "compare --json page Prognoz.txt x.csv", "", "compare",
       "the page and --json name the same file"},
      {"the comparison's JSON and CSV through two links",
       links({{"out.json", "a"}, {"out.json", "b"}}),
       "compare --json a --csv b Prognoz.txt x.csv", "", "compare",
       "--json and --csv name the same file"},
  };
  for (const OverlapCase& c : cases) {
    ExpectRefusedBeforeReading(c);
  }
}

// A socket file at `path`, as a server leaves one.
void MakeSocket(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  ASSERT_EQ(
      ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address),
      0)
      << std::strerror(errno);
  ::close(fd);
}

TEST(CompanionFiles, ReplacesTheFileALinkNames) {
  ScratchFolder folder;
  folder.Write("results.csv", FreeFormDraws);
  fs::create_directory(folder.PathOf("data"));
  folder.Write("data/Tyraji.txt", "old");
  fs::create_symlink("data/Tyraji.txt", folder.PathOf("link.txt"));
  const RunResult run =
      RunCompanionIn(folder, "draws -q --range 49 -o link.txt results.csv");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errorOutput, "");
  EXPECT_EQ(fs::symlink_status(folder.PathOf("link.txt")).type(),
            fs::file_type::symlink);
  EXPECT_EQ(folder.Read("data/Tyraji.txt"), TwoDraws);
  EXPECT_EQ(ScratchFolder::NamesIn(folder.PathOf("data")),
            std::vector<std::string>{"Tyraji.txt"});
}

// A target that is no regular file, and what must still stand there.
struct TargetCase {
  const char* what;
  std::function<void(const ScratchFolder&)> prepare;
  const char* target;
  std::string errors;
  fs::file_type standing;  // what stands at the target's name afterwards
};

void ExpectNotReplaced(const TargetCase& c) {
  SCOPED_TRACE(c.what);
  ScratchFolder folder;
  folder.Write("results.csv", FreeFormDraws);
  c.prepare(folder);
  const RunResult run = RunCompanionIn(
      folder, std::string("draws --range 49 -o ") + c.target + " results.csv");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.errorOutput, c.errors);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(fs::symlink_status(folder.PathOf(c.target)).type(), c.standing);
}

TEST(CompanionFiles, NeverReplacesAFifoASocketADeviceAFolderOrALinkLoop) {
  if (tests::RunsUnderLauncher()) {
    GTEST_SKIP() << "devices, FIFOs and sockets are the native system's";
  }
  const TargetCase cases[] = {
      {"a FIFO",
       [](const ScratchFolder& f) {
         ASSERT_EQ(::mkfifo(f.PathOf("out.fifo").c_str(), 0666), 0);
       },
       "out.fifo",
       "out.fifo: is a FIFO, not a file to replace; '-' writes to standard "
       "output\n",
       fs::file_type::fifo},
      {"a socket",
       [](const ScratchFolder& f) { MakeSocket(f.PathOf("out.sock")); },
       "out.sock",
       "out.sock: is a socket, not a file to replace; '-' writes to standard "
       "output\n",
       fs::file_type::socket},
      // The link is the test's own: a program that replaced what stands at
      // the name would replace the link, never /dev/full.
      {"a device, through a link",
       [](const ScratchFolder& f) {
         fs::create_symlink("/dev/full", f.PathOf("full"));
       },
       "full",
       "full: is a device, not a file to replace; '-' writes to standard "
       "output\n",
       fs::file_type::symlink},
      {"a folder",
       [](const ScratchFolder& f) { fs::create_directory(f.PathOf("dir")); },
       "dir", "dir: is a folder; name the file to write\n",
       fs::file_type::directory},
      // Links that lead round name no file: the link stays a link.
      {"a link to itself",
       [](const ScratchFolder& f) {
         fs::create_symlink("self", f.PathOf("self"));
       },
       "self",
       "self: could not be written: a loop of symbolic links; it is left as "
       "it was\n",
       fs::file_type::symlink},
      {"two links to each other",
       [](const ScratchFolder& f) {
         fs::create_symlink("loop2", f.PathOf("loop1"));
         fs::create_symlink("loop1", f.PathOf("loop2"));
       },
       "loop1",
       "loop1: could not be written: a loop of symbolic links; it is left as "
       "it was\n",
       fs::file_type::symlink},
  };
  for (const TargetCase& c : cases) ExpectNotReplaced(c);
}

// As root, a copy of /dev/null is a device node any name can stand for;
// replacing it would turn it into a file.
TEST(CompanionFiles, NeverReplacesADeviceNode) {
  if (::geteuid() != 0 || tests::RunsUnderLauncher()) {
    GTEST_SKIP() << "only root makes device nodes";
  }
  ScratchFolder folder;
  folder.Write("results.csv", FreeFormDraws);
  const std::string node = folder.PathOf("null");
  if (::mknod(node.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
    GTEST_SKIP() << "no device node can be made here: " << std::strerror(errno);
  }
  const RunResult run =
      RunCompanionIn(folder, "draws --range 49 -o null results.csv");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.errorOutput,
            "null: is a device, not a file to replace; '-' writes to standard "
            "output\n");
  EXPECT_EQ(fs::symlink_status(node).type(), fs::file_type::character);
}

// A target of draws that must be kept: its mode, whether another user runs
// the command, and the reason it is refused with.
struct KeptTarget {
  const char* what;
  const char* target;
  fs::perms mode;
  bool asAnotherUser;
  const char* reason;
};

void ExpectKept(const KeptTarget& c, const tests::Unprivileged& user) {
  SCOPED_TRACE(c.what);
  ScratchFolder folder;
  folder.Write("results.csv", FreeFormDraws);
  folder.Write("Tyraji.txt", "old history\r\n");
  fs::create_symlink("Tyraji.txt", folder.PathOf("link.txt"));
  fs::permissions(folder.PathOf("Tyraji.txt"), c.mode);
  // Another user runs a copy in a folder every user reaches.
  ScratchFolder programs;
  std::string command = CompanionCommand();
  if (c.asAnotherUser) {
    const std::string copy = programs.PathOf("prognoz-files");
    fs::copy_file(tests::CompanionPath(), copy);
    fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    command = user.commandPrefix + " " + copy;
  }
  RunOptions options;
  options.command = "env LC_ALL=C.UTF-8 " + command + " draws --range 49 -o " +
                    c.target + " results.csv";
  const RunResult run = RunProgramIn(folder, options);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.errorOutput, std::string(c.target) + ": may not be written: " +
                                 c.reason + "; it is left as it was\n");
  EXPECT_EQ(folder.Read("Tyraji.txt"), "old history\r\n");
  EXPECT_EQ(fs::status(folder.PathOf("Tyraji.txt")).permissions(), c.mode);
  EXPECT_EQ(fs::symlink_status(folder.PathOf("link.txt")).type(),
            fs::file_type::symlink);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Tyraji.txt", "link.txt",
                                                      "results.csv"}));
}

// A target marked read-only (no write permission for anyone, which binds
// root too, as Windows' read-only attribute binds an administrator), one
// its user may not write, and a link to either: refused with the reason,
// the file and its mode as they were. A rename would replace it, drop the
// mark and take what its user may not give.
TEST(CompanionFiles, NeverReplacesAFileMarkedReadOnlyOrItsUserMayNotWrite) {
  constexpr fs::perms ReadOnly =
      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  constexpr fs::perms OwnerWrites = ReadOnly | fs::perms::owner_write;
  const KeptTarget cases[] = {
      {"a file marked read-only", "Tyraji.txt", ReadOnly, false,
       "the file is read-only"},
      {"a link to a file marked read-only", "link.txt", ReadOnly, false,
       "the file is read-only"},
      {"a file its user may not write", "Tyraji.txt", OwnerWrites, true,
       "permission denied"},
  };
  const tests::Unprivileged user = tests::UnprivilegedUser();
  // Another user only where the tests run as root, with a user to become.
  const bool anotherUser = user.whyNot.empty() && !user.commandPrefix.empty() &&
                           !tests::RunsUnderLauncher();
  for (const KeptTarget& c : cases) {
    if (!c.asAnotherUser || anotherUser) ExpectKept(c, user);
  }
}

// Runs draws with `-o target` where `target` is "-" or a link of the test's
// to `name`: a program that replaced what stands at a name would replace
// the test's link, never a file of the system's.
void ExpectWrittenToStandardOutput(const char* name) {
  SCOPED_TRACE(name);
  ScratchFolder folder;
  folder.Write("results.csv", FreeFormDraws);
  const bool dash = std::string_view(name) == "-";
  if (!dash) fs::create_symlink(name, folder.PathOf("out"));
  const RunResult run =
      RunCompanionIn(folder, std::string("draws --range 49 -o ") +
                                 (dash ? "-" : "out") + " results.csv");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.standardOutput, TwoDraws);
  EXPECT_EQ(run.errorOutput,
            "prognoz-files draws: wrote <stdout>: 2 draws, draw numbers "
            "1\xE2\x80\x93"
            "2, 6 of 49; 2 lines read, 0 passed over\n");
  EXPECT_EQ(folder.Names().size(), dash ? 1U : 2U);
}

// "-", and any name of the file standard output is, write to standard
// output, which is never replaced or cut.
TEST(CompanionFiles, StandardOutputIsWrittenWhateverNamesIt) {
  if (tests::RunsUnderLauncher()) {
    GTEST_SKIP() << "/proc and /dev/stdout are the native system's";
  }
  for (const char* name : {"-", "/dev/stdout", "/proc/self/fd/1"}) {
    ExpectWrittenToStandardOutput(name);
  }
}

// Standard output on /dev/null: an output that leads there only checks,
// and /dev/null stays the device it is.
TEST(CompanionFiles, AnOutputOnDevNullWithStandardOutputThereOnlyChecks) {
  if (tests::RunsUnderLauncher()) {
    GTEST_SKIP() << "/dev/null is the native system's";
  }
  ScratchFolder folder;
  folder.Write("results.csv", FreeFormDraws);
  fs::create_symlink("/dev/null", folder.PathOf("null"));
  RunOptions options;
  options.command =
      CompanionCommand() + " draws -q --range 49 -o null results.csv";
  options.standardOutputPath = "/dev/null";
  const RunResult run = RunProgramIn(folder, options);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errorOutput, "");
  EXPECT_EQ(fs::symlink_status(folder.PathOf("null")).type(),
            fs::file_type::symlink);
  EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);
}

// A file of report or compare on standard output takes the place of the
// text there; the other files are written as ever.
struct InPlaceOfTextCase {
  const char* arguments;
  const char* starts;                // standard output's first bytes
  std::vector<std::string> written;  // the files beside the example's
};

void ExpectInPlaceOfTheText(const InPlaceOfTextCase& c) {
  SCOPED_TRACE(c.arguments);
  ScratchFolder lottery;
  fs::copy(std::string(PROGNOZ_SOURCE_DIR) + "/examples/6-of-49",
           lottery.Path(), fs::copy_options::recursive);
  const RunResult run = RunCompanionIn(lottery, c.arguments);
  EXPECT_EQ(run.exitStatus, 0) << run.errorOutput;
  EXPECT_TRUE(run.standardOutput.starts_with(c.starts))
      << run.standardOutput.substr(0, 80);
  std::vector<std::string> names = {"Prognoz.txt", "Rezult.txt", "Tyraji.txt"};
  names.insert(names.end(), c.written.begin(), c.written.end());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(lottery.Names(), names);
}

TEST(CompanionFiles, AReportFileOnStandardOutputTakesThePlaceOfTheText) {
  const InPlaceOfTextCase cases[] = {
      {"report -o - --lang en", "<!DOCTYPE html>", {}},
      {"compare -o - --lang en Prognoz.txt again=Prognoz.txt",
       "<!DOCTYPE html>",
       {}},
      {"compare -q --json - --csv c.csv Prognoz.txt again=Prognoz.txt",
       "{\n  \"history\": \"Tyraji.txt\"",
       {"c.csv", "prognoz-compare.html"}},
  };
  for (const InPlaceOfTextCase& c : cases) ExpectInPlaceOfTheText(c);
}

// Writes a history of 3000 draws as Tyraji.txt, each write slowed down,
// and sends the signal `name` once the temporary file is there: it must be
// removed, the old file left, and the process end with the signal's own
// status. Job control keeps SIGINT for the command in the background, as a
// shell started it with.
void ExpectNoTemporaryFileAfter(const char* name, int number) {
  SCOPED_TRACE(name);
  std::string draws;
  for (int draw = 1; draw <= 3000; ++draw) {
    draws += std::to_string(draw);
    draws += " 3 17 22 30 41 48\n";
  }
  ScratchFolder folder;
  folder.Write("results.txt", draws);
  folder.Write("Tyraji.txt", "old history");
  RunOptions options;
  options.command =
      "bash -c 'set -m; env LD_PRELOAD=" PROGNOZ_SLOW_WRITES_PATH
      " ASAN_OPTIONS=verify_asan_link_order=0 " +
      CompanionCommand() +
      " draws --range 49 -o Tyraji.txt results.txt & pid=$!; "
      "for i in $(seq 500); do "
      "  ls -a | grep -q \"^\\.Tyraji\\.txt\\.\" && { echo seen; break; }; "
      "  sleep 0.01; "
      "done; kill -" +
      std::string(name) + " $pid; wait $pid; echo $?'";
  const RunResult run = RunProgramIn(folder, options);
  EXPECT_EQ(run.standardOutput, "seen\n" + std::to_string(128 + number) + "\n");
  EXPECT_EQ(folder.Names(),
            (std::vector<std::string>{"Tyraji.txt", "results.txt"}));
  EXPECT_EQ(folder.Read("Tyraji.txt"), "old history");
}

TEST(CompanionFiles, ASignalDuringAWriteLeavesNoTemporaryFile) {
  if (tests::RunsUnderLauncher()) {
    GTEST_SKIP() << "the signals and the preloaded library are POSIX ones";
  }
  ExpectNoTemporaryFileAfter("INT", 2);
  ExpectNoTemporaryFileAfter("TERM", 15);
  ExpectNoTemporaryFileAfter("HUP", 1);
}

// A write of draws under a limit on the size of a file.
struct SizeLimitCase {
  const char* what;
  std::string arguments;
  std::string after;  // the command's redirections
  std::string errors;
};

void ExpectRefusedPastTheSizeLimit(const SizeLimitCase& c,
                                   const std::string& draws) {
  SCOPED_TRACE(c.what);
  ScratchFolder folder;
  folder.Write("results.txt", draws);
  folder.Write("Tyraji.txt", "old history");
  // 8 KiB: the input is read, the history of 3000 draws is not written.
  const RunResult run = RunShell(folder, "ulimit -f 8;", c.arguments, c.after);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.errorOutput, c.errors);
  EXPECT_EQ(folder.Read("Tyraji.txt"), "old history");
  std::vector<std::string> names = {"Tyraji.txt", "results.txt"};
  if (!c.after.empty()) names.insert(names.begin() + 1, "out.txt");
  EXPECT_EQ(folder.Names(), names);
}

// Under a limit on the size of a file (RLIMIT_FSIZE, set by the shell
// that starts the companion), a write past it is a refusal with the
// reason, never an end by SIGXFSZ: the temporary file is removed and the
// old file kept.
TEST(CompanionFiles, AFileSizeLimitIsARefusalThatKeepsTheOldFile) {
  if (tests::RunsUnderLauncher()) {
    GTEST_SKIP() << "the limit and its signal are POSIX ones";
  }
  std::string draws;
  for (int draw = 1; draw <= 3000; ++draw) {
    draws += std::to_string(draw) + " 3 17 22 30 41 48\n";
  }
  const SizeLimitCase cases[] = {
      {"a file replaced", "draws -q --range 49 -o Tyraji.txt results.txt", "",
       "Tyraji.txt: could not be written: the file would exceed the size "
       "limit; it is left as it was\n"},
      {"standard output", "draws -q --range 49 results.txt", "> out.txt",
       "<stdout>: could not be written: the file would exceed the size "
       "limit\n"},
  };
  for (const SizeLimitCase& c : cases) ExpectRefusedPastTheSizeLimit(c, draws);
}

// An input that once took gigabytes and seconds.
struct BoundCase {
  const char* what;
  std::string before;  // shell words before the command
  std::string arguments;
  std::string errors;
};

// Refused as soon as it passes a bound, in little memory.
void ExpectRefusedInLittleMemory(const BoundCase& c) {
  SCOPED_TRACE(c.what);
  ScratchFolder folder;
  const RunResult run =
      RunShell(folder, c.before, c.arguments, "", /*measure=*/true);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.errorOutput, c.errors);
  EXPECT_EQ(run.standardOutput, "");
  if (!SanitizedBuild) {
    EXPECT_LT(run.peakMemoryKiB, 100 * 1024);
  }
}

TEST(CompanionFiles, EveryInputIsBounded) {
  if (tests::RunsUnderLauncher()) {
    GTEST_SKIP() << "the inputs come from POSIX tools";
  }
  const BoundCase cases[] = {
      {"an endless pipe of draws", "yes '1 2 3 4 5 6 7' |", "draws",
       "<stdin>:1000001: more than 1000000 lines, the most an input may "
       "have\n"},
      {"/dev/zero", "", "draws /dev/zero",
       "/dev/zero:1: a line longer than 64 KiB, the most a line may be\n"},
      {"a table of a million rows",
       "{ echo 'Nr1;Nr2;Nr3;Nr4;Nr5;Nr6'; yes '1;2;3;4;5;6' | head -n 1000000; "
       "} > table.csv;",
       "draws --columns Nr1-Nr6 --range 49 table.csv",
       "table.csv:1000001: more than 1000000 lines, the most an input may "
       "have\n"},
      {"a line of 100 MB in a file",
       "yes ' 1' | tr -d '\\n' | head -c 100000000 > line.txt;",
       "draws line.txt",
       "line.txt: larger than 64 MiB, the most an input may be\n"},
      {"a line of 100 MB through a pipe",
       "yes ' 1' | tr -d '\\n' | head -c 100000000 |", "draws",
       "<stdin>:1: a line longer than 64 KiB, the most a line may be\n"},
  };
  for (const BoundCase& c : cases) ExpectRefusedInLittleMemory(c);
}

// A run that held a few MiB at most; the sanitizers hold more of their own.
void ExpectHeldLittle(const RunResult& run) {
  if (!SanitizedBuild) {
    EXPECT_LT(run.peakMemoryKiB, 32 * 1024);
  }
}

// check reads a history to its end but holds no more of it than prognoz
// reads, counting the records after those as they stream past; report
// and compare read no further than prognoz.
TEST(CompanionFiles, CheckAndReportHoldNoMoreThanPrognozReads) {
  if (tests::RunsUnderLauncher()) {
    GTEST_SKIP() << "the input comes from POSIX tools";
  }
  ScratchFolder folder;
  fs::copy(std::string(PROGNOZ_SOURCE_DIR) + "/examples/6-of-49", folder.Path(),
           fs::copy_options::recursive);
  // 100 MB of five million draw lines after the 300 the header announces.
  const std::string append =
      "yes '  301   1 2 3 4 5 6' | head -c 100000000 >> Tyraji.txt;";
  const RunResult check =
      RunShell(folder, append, "check", "", /*measure=*/true);
  EXPECT_EQ(check.exitStatus, 1);
  EXPECT_EQ(check.standardOutput,
            "Tyraji.txt:302: 5000000 more records after the 300 the header "
            "announces; prognoz does not read them\n"
            "prognoz-files check: 300 draw records read from Tyraji.txt and "
            "40 combination records from Prognoz.txt; 1 finding\n");
  ExpectHeldLittle(check);
  const RunResult report = RunShell(
      folder, "", "report -q --lang en -o page.html", "> text.txt", true);
  EXPECT_EQ(report.exitStatus, 0) << report.errorOutput;
  EXPECT_TRUE(folder.Exists("page.html"));
  ExpectHeldLittle(report);
  const RunResult compare =
      RunShell(folder, "",
               "compare -q --lang en -o compare.html Prognoz.txt "
               "again=Prognoz.txt",
               "> text.txt", true);
  EXPECT_EQ(compare.exitStatus, 0) << compare.errorOutput;
  EXPECT_TRUE(folder.Exists("compare.html"));
  ExpectHeldLittle(compare);
}

TEST(CompanionFiles, AReadThatFailsIsARefusalNotAnEnd) {
  if (tests::RunsUnderLauncher() || !fs::exists("/proc/self/mem")) {
    GTEST_SKIP() << "/proc/self/mem, which fails its first read, is Linux's";
  }
  ScratchFolder folder;
  const RunResult run = RunCompanionIn(folder, "draws /proc/self/mem");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.errorOutput,
            "/proc/self/mem: cannot be read: Input/output error\n");
  EXPECT_EQ(run.standardOutput, "");
}

// Under a memory limit: the input that cannot be held is refused as
// unreadable, and a want of memory later in the command ends it with a
// message, never with an abort.
TEST(CompanionFiles, AWantOfMemoryIsARefusal) {
  if (SanitizedBuild || tests::RunsUnderLauncher()) {
    GTEST_SKIP() << "the sanitizers, and a launcher, need memory of their own";
  }
  struct Case {
    const char* what;
    std::string prepare;
    int limitKiB;
    std::string arguments;
    std::string errors;
  };
  const Case cases[] = {
      {"an input larger than the memory left",
       "yes '1 1 2 3 4 5 6' | head -n 4000000 > big.txt;", 40000,
       "draws big.txt", "big.txt: cannot be read: not enough memory\n"},
      // The draws of a table and their dates are held until the newest
      // are known; the refusals of lines are not, so a free-form file
      // refused on every line stays small.
      {"an import larger than the memory left",
       "seq 999000 | sed 's/$/;1;2;3;4;5;6;2020-01-01/' > many.csv;", 50000,
       "draws --columns 2-7 --date 8 --last 3000 --first-number 1 many.csv",
       "prognoz-files draws: not enough memory; stopped, nothing more "
       "written\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    const RunResult run = RunShell(
        folder, c.prepare + " ulimit -v " + std::to_string(c.limitKiB) + ";",
        c.arguments + " -o Tyraji.txt");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.errorOutput, c.errors);
    EXPECT_FALSE(folder.Exists("Tyraji.txt"));
  }
}

TEST(CompanionFiles, MessagesQuoteSafely) {
  struct Case {
    const char* what;
    std::string input;  // in.csv
    std::string arguments;
    std::string errors;
  };
  const Case cases[] = {
      {"an escape sequence in a cell", "Nr1;Nr2\n1;\x1B[2J5\n",
       "draws --columns Nr1-Nr2 in.csv",
       "in.csv:2:3: \"\\x1B[2J5\" in column \"Nr2\" is not an integer\n"
       "prognoz-files draws: nothing written\n"},
      {"a number of 60,000 digits", "1 " + std::string(60000, '9') + " 3\n",
       "draws --range 49 in.csv",
       "in.csv:1:3: number "
       "9999999999999999999999999999999999999999\xE2\x80\xA6 "
       "is outside 1..49\n"
       "prognoz-files draws: nothing written\n"},
      {"a direction control in a cell, which would reorder the line",
       "Nr1;Nr2\n1;\xE2\x80\xAE"
       "5\n",
       "draws --columns Nr1-Nr2 in.csv",
       "in.csv:2:3: \"\\u202E5\" in column \"Nr2\" is not an integer\n"
       "prognoz-files draws: nothing written\n"},
      {"a file name that would retitle the window", "",
       "draws \"$(printf 'x\\033]2;owned\\007.csv')\"",
       "x\\x1B]2;owned\\x07.csv: cannot be opened: no such file or folder\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    folder.Write("in.csv", c.input);
    const RunResult run = RunCompanionIn(folder, c.arguments);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.errorOutput, c.errors);
  }
}

// The issue of a lone CR: results saved with the line ends of an old Mac.
TEST(CompanionFiles, ALoneCarriageReturnEndsALine) {
  ScratchFolder folder;
  RunResult run = RunCompanionIn(folder, "draws -q --range 49",
                                 "1 3 17 22 30 41 48\r2 5 9 11 26 33 47\r");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.standardOutput, TwoDraws);
  EXPECT_EQ(run.errorOutput, "");
  run = RunCompanionIn(folder, "forecast -q --range 49",
                       "1 7 13 25 38 44\r4 11 20 27 35 44\r");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.standardOutput,
            " 6  0   2\r\n"
            " 1  7 13 25 38 44\r\n"
            " 4 11 20 27 35 44\r\n");
}

TEST(CompanionFiles, FailuresSayWhy) {
  struct Case {
    const char* what;
    std::string prepare;
    std::string arguments;
    std::string errors;
  };
  const std::string longName(300, 'n');
  const Case cases[] = {
      {"no such file", "", "draws missing.csv",
       "missing.csv: cannot be opened: no such file or folder\n"},
      {"no such file, in Russian", "", "draws --lang ru missing.csv",
       "missing.csv: не открывается: нет такого файла или папки\n"},
      {"a folder", "mkdir in.csv;", "draws in.csv",
       "in.csv: is a folder, not a file\n"},
      {"a name too long for the folder", "",
       "draws --range 49 -o " + longName + " ok.csv",
       longName +
           ": could not be replaced: file name too long; it is left as it "
           "was\n"},
      {"UTF-16 text", "printf '\\377\\3761\\000;\\0002\\000\\n\\000' > u.csv;",
       "draws --columns 1-2 u.csv",
       "u.csv: UTF-16 text: save it as UTF-8 or as the Windows code page\n"},
      // Read as bytes, UTF-16 without a mark was a number 0 outside the
      // range, and UTF-32 was called UTF-16.
      {"UTF-16 without a mark",
       "printf '1\\0003\\0 \\0005\\000\\n\\000' > u.txt;", "draws u.txt",
       "u.txt: UTF-16 text: save it as UTF-8 or as the Windows code page\n"},
      {"UTF-32 with its mark",
       "printf '\\377\\376\\000\\0001\\000\\000\\000' > u.txt;", "draws u.txt",
       "u.txt: UTF-32 text: save it as UTF-8 or as the Windows code page\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    folder.Write("ok.csv", FreeFormDraws);
    const RunResult run = RunShell(folder, c.prepare, c.arguments);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.errorOutput, c.errors);
    EXPECT_FALSE(folder.Exists(longName));
  }
}

TEST(CompanionFiles, PermissionDeniedIsSaid) {
  if (tests::RunsUnderLauncher()) {
    GTEST_SKIP() << "runs as another user only for the native build";
  }
  const tests::Unprivileged user = tests::UnprivilegedUser();
  if (!user.whyNot.empty()) GTEST_SKIP() << user.whyNot;
  ScratchFolder folder;
  folder.Write("secret.csv", FreeFormDraws);
  fs::permissions(folder.PathOf("secret.csv"), fs::perms::none);
  fs::create_directory(folder.PathOf("closed"));
  fs::permissions(folder.PathOf("closed"), fs::perms::owner_all |
                                               fs::perms::others_read |
                                               fs::perms::others_exec);
  folder.Write("open.csv", FreeFormDraws);
  // A copy of the program the other user may run.
  const std::string program = folder.PathOf("prognoz-files-under-test");
  fs::copy_file(CompanionCommand().substr(1, CompanionCommand().size() - 2),
                program);
  fs::permissions(program, fs::perms::all);
  for (const auto& [arguments, errors] :
       {std::pair<std::string, std::string>{
            "draws secret.csv",
            "secret.csv: cannot be opened: permission denied\n"},
        std::pair<std::string, std::string>{
            "draws --range 49 -o closed/Tyraji.txt open.csv",
            "closed/Tyraji.txt: cannot create a file in its folder: "
            "permission denied\n"}}) {
    SCOPED_TRACE(arguments);
    RunOptions options;
    options.command = user.commandPrefix;
    options.command.append(" env LC_ALL=C.UTF-8 ")
        .append(program)
        .append(" ")
        .append(arguments);
    const RunResult run = RunProgramIn(folder, options);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.errorOutput, errors);
  }
}

// check or report in a copy of an example whose `replaced` file is a FIFO,
// or a link to `device`.
struct WaitCase {
  const char* what;
  const char* replaced;
  const char* device;  // null: a FIFO
  const char* command;
  std::string output;
  std::string errors;
};

void ExpectRefusedUnread(const WaitCase& c) {
  SCOPED_TRACE(c.what);
  ScratchFolder folder;
  fs::copy(std::string(PROGNOZ_SOURCE_DIR) + "/examples/6-of-49", folder.Path(),
           fs::copy_options::recursive);
  fs::remove(folder.PathOf(c.replaced));
  if (c.device == nullptr) {
    ASSERT_EQ(::mkfifo(folder.PathOf(c.replaced).c_str(), 0666), 0);
  } else {
    fs::create_symlink(c.device, folder.PathOf(c.replaced));
  }
  // A command that waited would be stopped, and fail the test.
  const RunResult run = RunShell(folder, "timeout 20", c.command);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.standardOutput, c.output);
  EXPECT_EQ(run.errorOutput, c.errors);
}

// check and report refuse, unread, a Tyraji.txt or Prognoz.txt that prognoz
// would wait on for ever or read without end.
TEST(CompanionFiles, FifosAndDevicesAreRefusedUnreadWherePrognozWouldWait) {
  if (tests::RunsUnderLauncher()) {
    GTEST_SKIP() << "FIFOs and devices are the native system's";
  }
  const WaitCase cases[] = {
      {"check, Tyraji.txt a FIFO", "Tyraji.txt", nullptr, "check",
       "Tyraji.txt: is a FIFO, not a file: prognoz would wait on it until "
       "something writes it; it is not read\n"
       "prognoz-files check: 0 draw records read from Tyraji.txt and 40 "
       "combination records from Prognoz.txt; 1 finding\n",
       ""},
      {"report, Prognoz.txt /dev/zero", "Prognoz.txt", "/dev/zero",
       "report --lang en", "",
       "Prognoz.txt: is a device, not a file: prognoz would read what it "
       "gives, without end; it is not read\n"
       "prognoz-files report: nothing written\n"},
      {"compare, Tyraji.txt a FIFO", "Tyraji.txt", nullptr,
       "compare --lang en Prognoz.txt again=Prognoz.txt", "",
       "Tyraji.txt: is a FIFO, not a file: prognoz would wait on it until "
       "something writes it; it is not read\n"
       "prognoz-files compare: nothing written\n"},
      {"compare, a forecast /dev/zero, by its name and its folder",
       "Prognoz.txt", "/dev/zero", "compare --lang en Prognoz.txt here=.", "",
       "Prognoz.txt: is a device, not a file: prognoz would read what it "
       "gives, without end; it is not read\n"
       "./Prognoz.txt: is a device, not a file: prognoz would read what it "
       "gives, without end; it is not read\n"
       "prognoz-files compare: nothing written\n"},
  };
  for (const WaitCase& c : cases) ExpectRefusedUnread(c);
}

// The import reads pipes and FIFOs, such as `draws <(iconv ...)`.
TEST(CompanionFiles, TheImportReadsAFifo) {
  if (tests::RunsUnderLauncher()) {
    GTEST_SKIP() << "FIFOs are the native system's";
  }
  ScratchFolder folder;
  ASSERT_EQ(::mkfifo(folder.PathOf("results.fifo").c_str(), 0666), 0);
  const RunResult run = RunShell(
      folder,
      "printf '1 3 17 22 30 41 48\\n2 5 9 11 26 33 47\\n' > results.fifo &",
      "draws --range 49 results.fifo");
  EXPECT_EQ(run.exitStatus, 0) << run.errorOutput;
  EXPECT_EQ(run.standardOutput, TwoDraws);
}

TEST(CompanionFiles, CheckFindsAReportLinkedToAnInput) {
  const std::string example =
      std::string(PROGNOZ_SOURCE_DIR) + "/examples/6-of-49";
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard ? "a hard link" : "a symbolic link");
    ScratchFolder folder;
    fs::copy(example, folder.Path(), fs::copy_options::recursive);
    fs::remove(folder.PathOf("Rezult.txt"));
    if (hard) {
      fs::create_hard_link(folder.PathOf("Prognoz.txt"),
                           folder.PathOf("Rezult.txt"));
    } else {
      fs::create_symlink("Tyraji.txt", folder.PathOf("Rezult.txt"));
    }
    const RunResult run = RunCompanionIn(folder, "check");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardOutput,
              std::string("Rezult.txt: is the same file as ") +
                  (hard ? "Prognoz.txt" : "Tyraji.txt") +
                  ", through a link: prognoz reads both inputs, then stops "
                  "with run-time error F6421 at the first line of the report "
                  "and writes nothing\n"
                  "prognoz-files check: 300 draw records read from "
                  "Tyraji.txt and 40 combination records from Prognoz.txt; 1 "
                  "finding\n");
  }
}

// A Rezult.txt that prognoz cannot write its report into, as `prepare`
// leaves it in a copy of an example, found by check, and what prognoz does
// with it: check must say exactly that.
struct ReportTrapCase {
  const char* what;
  std::string prepare;                // shell words run in the folder first
  bool asAnotherUser = false;         // one the permissions bind
  bool onReadOnlyFileSystem = false;  // the folder's files on one
  std::string finding;                // check's line of Rezult.txt
  // What prognoz's failure report names, or empty where prognoz is not run:
  // a FIFO it waits on.
  std::string prognozFailure;
};

// Runs `arguments` (a command and what follows) in `folder` as `c` says,
// the programs copies in `programs` that any user may run.
RunResult RunForTrap(const ScratchFolder& folder, const ScratchFolder& programs,
                     const ReportTrapCase& c, const tests::Unprivileged& user,
                     const std::string& arguments,
                     const std::string& standardInput = {}) {
  RunOptions options;
  options.standardInput = standardInput;
  options.command = "env LC_ALL=C.UTF-8 " + programs.PathOf("") + arguments;
  if (c.asAnotherUser)
    options.command = user.commandPrefix + " " + options.command;
  // A file system of its own, read-only once the files are on it, in a
  // mount namespace of the run's own.
  if (c.onReadOnlyFileSystem)
    options.command = "unshare -m sh ro.sh " + options.command;
  return RunProgramIn(folder, options);
}

// A copy of `program` at `copy` that any user may run.
void CopyForAnyUser(const std::string& program, const std::string& copy) {
  fs::copy_file(program, copy);
  fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
}

// prognoz, run where check found the trap `c`, stops as check said.
void ExpectPrognozMeets(const ReportTrapCase& c, const ScratchFolder& folder,
                        const ScratchFolder& programs,
                        const tests::Unprivileged& user) {
  const RunResult run = RunForTrap(folder, programs, c, user, "prognoz", "1\n");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_NE(run.errorOutput.find("run-time error " + c.prognozFailure),
            std::string::npos)
      << run.errorOutput;
  // The old report stays.
  if (c.asAnotherUser) {
    EXPECT_EQ(folder.Read("Rezult.txt"), "old\n");
  }
}

void ExpectTrapFound(const ReportTrapCase& c, const ScratchFolder& programs,
                     const tests::Unprivileged& user) {
  SCOPED_TRACE(c.what);
  ScratchFolder folder;
  fs::copy(std::string(PROGNOZ_SOURCE_DIR) + "/examples/6-of-49", folder.Path(),
           fs::copy_options::recursive);
  RunOptions prepare;
  prepare.command = "{ " + c.prepare + "; }";
  ASSERT_EQ(RunProgramIn(folder, prepare).exitStatus, 0);
  const RunResult check =
      RunForTrap(folder, programs, c, user, "prognoz-files check");
  EXPECT_EQ(check.exitStatus, 1);
  EXPECT_EQ(check.standardOutput,
            "Rezult.txt: " + c.finding +
                "\nprognoz-files check: 300 draw records read from "
                "Tyraji.txt and 40 combination records from Prognoz.txt; "
                "1 finding\n");
  if (!c.prognozFailure.empty()) ExpectPrognozMeets(c, folder, programs, user);
}

TEST(CompanionFiles, CheckNamesEveryReportFileTrapPrognozMeets) {
  if (tests::RunsUnderLauncher()) {
    GTEST_SKIP() << "FIFOs, devices, sockets and mounts are the native "
                    "system's";
  }
  const tests::Unprivileged user = tests::UnprivilegedUser();
  const bool anotherUser = user.whyNot.empty() && !user.commandPrefix.empty();
  const bool mounts = std::system("unshare -m true >/dev/null 2>&1") == 0;
  const std::string readOnly =
      "prognoz may only read it (%s): it reads both inputs, then stops with "
      "run-time error F6421 at the first line of the report and leaves the "
      "old report as it was";
  const auto onlyRead = [&readOnly](const char* why) {
    std::string line = readOnly;
    line.replace(line.find("%s"), 2, why);
    return line;
  };
  const ReportTrapCase cases[] = {
      {"a folder", "rm Rezult.txt; mkdir Rezult.txt", false, false,
       "is a folder: prognoz cannot start: run-time error F6414, access to "
       "the file is denied; the report must be a file, an empty one will do",
       "F6414: OPEN(Rezult.txt)"},
      {"a FIFO", "rm Rezult.txt; mkfifo Rezult.txt", false, false,
       "is a FIFO, not a file: prognoz writes its report into the pipe, "
       "where no file keeps it, and once the pipe is full it waits until "
       "something reads it, for ever when nothing does",
       ""},
      {"a device that takes no writes", "ln -sf /dev/full Rezult.txt", false,
       false,
       "is a device, not a file: prognoz writes its report to the device, "
       "where no file keeps it; a device that takes no writes, such as "
       "/dev/full, stops it with run-time error F6422 at the first line of "
       "the report",
       "F6422: WRITE(Rezult.txt)"},
      {"a socket",
       "rm Rezult.txt; python3 -c \"import socket; "
       "socket.socket(socket.AF_UNIX).bind('Rezult.txt')\"",
       false, false,
       "is a socket: prognoz cannot start: run-time error F6400, the file "
       "cannot be opened; the report must be a file, an empty one will do",
       "F6400: OPEN(Rezult.txt)"},
      {"a file marked read-only", "echo old > Rezult.txt; chmod 444 Rezult.txt",
       true, false, onlyRead("the file is read-only"),
       "F6421: WRITE(Rezult.txt)"},
      {"a file of another user", "echo old > Rezult.txt; chmod 644 Rezult.txt",
       true, false, onlyRead("permission denied"), "F6421: WRITE(Rezult.txt)"},
      {"on a read-only file system",
       "mkdir ro; printf '%s\\n' 'mount -t tmpfs tmpfs ro &&' "
       "'cp Tyraji.txt Prognoz.txt ro/ && echo old > ro/Rezult.txt &&' "
       "'mount -o remount,ro ro && cd ro && exec \"$@\"' > ro.sh",
       false, true, onlyRead("read-only file system"),
       "F6421: WRITE(Rezult.txt)"},
  };
  const ScratchFolder programs;
  CopyForAnyUser(tests::ProgramPath(), programs.PathOf("prognoz"));
  CopyForAnyUser(tests::CompanionPath(), programs.PathOf("prognoz-files"));
  for (const ReportTrapCase& c : cases) {
    if ((!c.asAnotherUser || anotherUser) &&
        (!c.onReadOnlyFileSystem || mounts)) {
      ExpectTrapFound(c, programs, user);
    }
  }
}

}  // namespace
}  // namespace prognoz
