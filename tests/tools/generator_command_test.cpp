/*
 * Tests the generate-input command at two levels: the parser alone, by the shape, folder and fault
 * it returns, and the whole run, by its exit status, its two output streams and the files it
 * leaves in a scratch folder. A test writes its command line as one string; CommandLine turns that
 * into an argument array, and Parse or RunWith hands the array to the code under test. Messages
 * are compared word for word, so a change to a limit or a wording has to be repeated in the tables
 * here.
 */
#include "tools/generator_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_runner.h"

namespace prognoz::tools {
namespace {

using tests::ScratchFolder;

// A command line as main receives it: the program's name, then the words of
// `arguments`, split at blanks.
class CommandLine {
 public:
  // There is no quoting, so a word can be neither empty nor hold a blank. An empty value is
  // written as `--seed=`, and a scratch folder's path must have no blanks in it.
  explicit CommandLine(const std::string& arguments) {
    words_.emplace_back("generate-input");
    std::istringstream split(arguments);
    for (std::string word; split >> word;) words_.push_back(word);
    // Pointers are taken only once all the words are in place: a later push_back could move the
    // strings, and short text kept inside a string object moves with it.
    for (std::string& word : words_) pointers_.push_back(word.data());
    pointers_.push_back(nullptr);
  }

  // The ending null pointer is not counted, just as argc leaves it out.
  int Count() const { return static_cast<int>(words_.size()); }
  // Not const, because getopt_long may reorder the array to bring operands behind the options, as
  // for "out --repeats ...". The pointers are good only while this object lives.
  char** Words() { return pointers_.data(); }

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;  // into words_, ending in a null pointer
};

// The result outlives `line`, so its fault and folder must be strings of their own and not point
// into the words.
GeneratorCall Parse(const std::string& arguments) {
  CommandLine line(arguments);
  return ParseGeneratorCall(line.Count(), line.Words());
}

struct RunOutcome {
  // RunGenerator returns none but 0, 1 and 2, so -1 cannot be mistaken for a real outcome.
  int status = -1;
  std::string out;
  std::string errors;
};

// Runs the command inside the test process, with string streams in place of standard output and
// standard error, so that each can be checked on its own.
RunOutcome RunWith(const std::string& arguments) {
  CommandLine line(arguments);
  std::ostringstream out;
  std::ostringstream errors;
  RunOutcome run;
  run.status = RunGenerator(line.Count(), line.Words(), out, errors);
  run.out = out.str();
  run.errors = errors.str();
  return run;
}

// Every field of `shape`, so that a failed comparison shows them.
std::string Describe(const InputShape& shape) {
  std::ostringstream out;
  out << shape.numbersPerDraw << "-of-" << shape.numberRange << ", "
      << shape.drawCount << " draws from " << shape.firstDrawNumber << ", "
      << shape.combinationCount << " combinations of "
      << shape.numbersPerCombination << ", seed " << shape.seed
      << (shape.repeats ? ", repeats" : "");
  return out.str();
}

TEST(GeneratorCommand, TakesTheShapeAndFolderFromItsOptions) {
  struct Case {
    std::string arguments;
    InputShape shape;
    std::string folder;
  };
  // Shapes are filled by position: K, N, draws, first draw, combination size, combination count,
  // seed, repeats; the size comes before the count. Left-out options show in the second case: the
  // first draw becomes 1 and the combination size becomes K, here 20. The last case abbreviates
  // its options and sits on a limit: 2 draws from 9998 end at 9999, the highest draw number.
  const Case cases[] = {
      {"--lottery 6-of-49 --draws 300 --first-draw 201 --combinations 40 "
       "--combination-size 6 --seed 20260101 examples/6-of-49",
       {6, 49, 300, 201, 6, 40, 20260101, false},
       "examples/6-of-49"},
      {"--lottery=20-of-80 --draws=3000 --combinations=3000 --seed=2080 out",
       {20, 80, 3000, 1, 20, 3000, 2080, false},
       "out"},
      {"out --repeats --seed 18446744073709551615 --combinations 0 --draws 0 "
       "--lottery 1-of-1",
       {1, 1, 0, 1, 1, 0, 18446744073709551615ULL, true},
       "out"},
      {"--lottery 20-of-99 --draws 9999 --first-draw 1 --combinations 9999 "
       "--combination-size 20 --seed 0 f",
       {20, 99, 9999, 1, 20, 9999, 0, false},
       "f"},
      {"--lot 3-of-5 --dr 2 --first 9998 --combinations 1 --combination-size "
       "5 --se 7 --rep f",
       {3, 5, 2, 9998, 5, 1, 7, true},
       "f"},
  };
  for (const Case& test : cases) {
    const GeneratorCall call = Parse(test.arguments);
    EXPECT_EQ(call.fault, "") << test.arguments;
    EXPECT_FALSE(call.help) << test.arguments;
    EXPECT_EQ(Describe(call.shape), Describe(test.shape)) << test.arguments;
    EXPECT_EQ(call.folder, test.folder) << test.arguments;
  }
}

TEST(GeneratorCommand, NamesTheFirstFaultOfAWrongCall) {
  // A valid rest of the line, appended after a wrong or limiting option. Its 300 draws set the
  // highest first draw expected below: 9999 - 300 + 1 = 9700.
  const std::string sound = " --draws 300 --combinations 40 --seed 1 folder";
  struct Case {
    std::string arguments;
    std::string fault;
  };
  // Faults in the options themselves come before faults in their values, and values are checked in
  // a fixed order, whatever their order on the line. So the empty call reports only --lottery, and
  // in `--size 6` the stray 6, a second operand, goes unreported. Some limits depend on other
  // values: the combination size may reach the smaller of 20 and N, hence 6 for 5-of-6, and with
  // no draws the first draw may still be 9999.
  const Case cases[] = {
      {"", "--lottery is needed"},
      {"--lottery 6-of-49 --combinations 40 --seed 1 f", "--draws is needed"},
      {"--lottery 6-of-49 --draws 1 --seed 1 f", "--combinations is needed"},
      {"--lottery 6-of-49 --draws 1 --combinations 1 f", "--seed is needed"},
      {"--lottery 6-of-49 --draws 1 --combinations 1 --seed 1",
       "a FOLDER is needed"},
      {"--lottery 6-of-49" + sound + " other", "one FOLDER only, not 2"},
      {"--lottery 6/49" + sound,
       "--lottery takes K-of-N, K from 1 to 20 and N from K to 99 (such as "
       "6-of-49), not '6/49'"},
      {"--lottery 7-of-5" + sound,
       "--lottery takes K-of-N, K from 1 to 20 and N from K to 99 (such as "
       "6-of-49), not '7-of-5'"},
      {"--lottery 0-of-5" + sound,
       "--lottery takes K-of-N, K from 1 to 20 and N from K to 99 (such as "
       "6-of-49), not '0-of-5'"},
      {"--lottery 21-of-80" + sound,
       "--lottery takes K-of-N, K from 1 to 20 and N from K to 99 (such as "
       "6-of-49), not '21-of-80'"},
      {"--lottery 6-of-100" + sound,
       "--lottery takes K-of-N, K from 1 to 20 and N from K to 99 (such as "
       "6-of-49), not '6-of-100'"},
      {"--lottery 6-of-49x" + sound,
       "--lottery takes K-of-N, K from 1 to 20 and N from K to 99 (such as "
       "6-of-49), not '6-of-49x'"},
      {"--lottery 6-of-49 --draws 3x --combinations 1 --seed 1 f",
       "--draws takes a whole number from 0 to 9999, not '3x'"},
      {"--lottery 6-of-49 --draws -1 --combinations 1 --seed 1 f",
       "--draws takes a whole number from 0 to 9999, not '-1'"},
      {"--lottery 6-of-49 --draws 10000 --combinations 1 --seed 1 f",
       "--draws takes a whole number from 0 to 9999, not '10000'"},
      {"--lottery 6-of-49 --first-draw 0" + sound,
       "--first-draw takes a whole number from 1 to 9700, not '0'"},
      {"--lottery 6-of-49 --first-draw 9701" + sound,
       "--first-draw takes a whole number from 1 to 9700, not '9701'"},
      {"--lottery 6-of-49 --draws 0 --first-draw 10000 --combinations 1 "
       "--seed 1 f",
       "--first-draw takes a whole number from 1 to 9999, not '10000'"},
      {"--lottery 6-of-49 --draws 1 --combinations 10000 --seed 1 f",
       "--combinations takes a whole number from 0 to 9999, not '10000'"},
      {"--lottery 6-of-49 --combination-size 0" + sound,
       "--combination-size takes a whole number from 1 to 20, not '0'"},
      {"--lottery 6-of-49 --combination-size 21" + sound,
       "--combination-size takes a whole number from 1 to 20, not '21'"},
      {"--lottery 5-of-6 --combination-size 7" + sound,
       "--combination-size takes a whole number from 1 to 6, not '7'"},
      {"--lottery 6-of-49 --draws 1 --combinations 1 --seed "
       "18446744073709551616 f",
       "--seed takes a whole number from 0 to 18446744073709551615, not "
       "'18446744073709551616'"},
      {"--lottery 6-of-49 --draws 1 --combinations 1 --seed= f",
       "--seed takes a whole number from 0 to 18446744073709551615, not ''"},
      {"--lottery 6-of-49" + sound + " --draws",
       "option '--draws' needs a value"},
      {"--lottery 6-of-49 --repeats=yes" + sound,
       "option '--repeats' takes no value"},
      {"--lottery 6-of-49 --size 6" + sound, "unknown option '--size'"},
      {"--lottery 6-of-49 --size=6" + sound, "unknown option '--size=6'"},
      {"--lottery 6-of-49 -k 6" + sound, "unknown option '-k'"},
      {"--lottery 6-of-49 --comb=6" + sound,
       "option '--comb' is ambiguous: it could be --combinations or "
       "--combination-size"},
  };
  for (const Case& test : cases) {
    const GeneratorCall call = Parse(test.arguments);
    EXPECT_EQ(call.fault, test.fault) << test.arguments;
    EXPECT_FALSE(call.help) << test.arguments;
  }
}

// Into the folder itself, where an old report is emptied, and into a
// folder made on the way: the exit status, the messages and the three files.
TEST(GeneratorRun, WritesTheThreeFilesReplacingAnOldReport) {
  const ScratchFolder scratch;
  scratch.Write("Rezult.txt", "an old report\r\n");
  // The same shape as the command line below, with its defaults written out: first draw 1 and
  // combination size 6. The expected bytes come from the generator, so this test is about writing
  // them, not about their content.
  const GeneratedInput input = GenerateInput({6, 49, 3, 1, 6, 2, 649});
  // Status, both outputs joined, Tyraji.txt, Prognoz.txt and Rezult.txt, in the order of `left`.
  // The last must exist and be empty; a missing one reads "no Rezult.txt" and so differs.
  const std::vector<std::string> written = {"0", "", input.history,
                                            input.forecast, ""};
  // A place is empty or ends in a slash, since file names are appended to it directly.
  for (const std::string place : {"", "made/on/the/way/"}) {
    const RunOutcome run =
        RunWith("--lottery 6-of-49 --draws 3 --combinations 2 --seed 649 " +
                scratch.PathOf(place));
    const std::vector<std::string> left = {
        std::to_string(run.status), run.out + run.errors,
        scratch.Read(place + "Tyraji.txt"), scratch.Read(place + "Prognoz.txt"),
        scratch.Exists(place + "Rezult.txt")
            ? scratch.Read(place + "Rezult.txt")
            : "no Rezult.txt"};
    EXPECT_EQ(left, written) << place;
  }
}

TEST(GeneratorRun, WrongCallGetsItsFaultAndTheUsageWithStatus2) {
  const ScratchFolder scratch;
  const RunOutcome run =
      RunWith("--lottery 6-of-49 --draws 3 --combinations 2 " + scratch.Path());
  EXPECT_EQ(run.status, ExitUsage);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.errors,
            "generate-input: --seed is needed\n"
            "usage: generate-input --lottery K-of-N --draws COUNT "
            "--combinations COUNT\n"
            "                      --seed SEED [--first-draw NUMBER] "
            "[--combination-size M]\n"
            "                      [--repeats] FOLDER\n"
            "Try 'generate-input --help'.\n");
  // A faulty call returns before the folder or a file is touched.
  EXPECT_TRUE(std::filesystem::is_empty(scratch.Path()));
}

TEST(GeneratorRun, HelpGoesToStandardOutputWhateverElseIsGiven) {
  // The second line has an unknown option, a bad count and two operands. Help still wins, because
  // option reading goes on past the first fault and values are not checked once help is seen.
  for (const char* arguments : {"--help", "--nonsense --draws x --help f g"}) {
    const RunOutcome run = RunWith(arguments);
    EXPECT_EQ(run.status, ExitSuccess) << arguments;
    EXPECT_EQ(run.out, std::string(GeneratorUsage) + GeneratorHelp)
        << arguments;
    EXPECT_EQ(run.errors, "") << arguments;
  }
}

TEST(GeneratorRun, FileThatCannotBeWrittenEndsWithStatus1) {
  const ScratchFolder scratch;
  scratch.Write("a-file", "");
  // A folder bearing the file's name makes opening it for writing fail, even for a user whom file
  // permissions would not stop.
  std::filesystem::create_directory(scratch.PathOf("Prognoz.txt"));
  const std::string shape =
      "--lottery 6-of-49 --draws 3 --combinations 2 --seed 649 ";
  struct Case {
    std::string folder;
    std::string errors;
  };
  // The first case fails at making the folder, the second at the second file, after Tyraji.txt has
  // been written. The endings of the messages are the system's own error texts.
  const Case cases[] = {
      {scratch.PathOf("a-file"), "generate-input: cannot make the folder " +
                                     scratch.PathOf("a-file") +
                                     ": Not a directory\n"},
      {scratch.Path(), "generate-input: cannot write " +
                           scratch.PathOf("Prognoz.txt") +
                           ": Is a directory\n"},
  };
  for (const Case& test : cases) {
    const RunOutcome run = RunWith(shape + test.folder);
    EXPECT_EQ(run.status, ExitWriteFailure) << test.folder;
    EXPECT_EQ(run.out, "") << test.folder;
    EXPECT_EQ(run.errors, test.errors) << test.folder;
  }
}

}  // namespace
}  // namespace prognoz::tools
