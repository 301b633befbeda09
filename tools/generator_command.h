// The command line of generate-input, the developer tool that writes the
// input files of the examples, the benchmarks and the Windows comparison.
#pragma once

#include <iosfwd>
#include <string>

#include "tools/input_generator.h"

namespace prognoz::tools {

// Exit statuses of generate-input.
inline constexpr int ExitSuccess = 0;       // written, or the help shown
inline constexpr int ExitWriteFailure = 1;  // a file could not be written
inline constexpr int ExitUsage = 2;         // the command line is wrong

inline constexpr char GeneratorUsage[] =
    "usage: generate-input --lottery K-of-N --draws COUNT --combinations "
    "COUNT\n"
    "                      --seed SEED [--first-draw NUMBER] "
    "[--combination-size M]\n"
    "                      [--repeats] FOLDER\n";

inline constexpr char GeneratorHelp[] =
    R"(Writes into FOLDER, made when missing, Tyraji.txt with COUNT draws of K
numbers out of 1..N, Prognoz.txt with COUNT combinations of M numbers and an
empty Rezult.txt, in the columns prognoz reads. The numbers come from SEED
alone: the same command writes the same bytes on every machine.

  --lottery K-of-N        K numbers per draw, 1 to 20, out of 1..N, N from K
                          to 99 (such as 6-of-49 or 20-of-80)
  --draws COUNT           draws in Tyraji.txt, 0 to 9999 (prognoz holds 3000)
  --combinations COUNT    combinations in Prognoz.txt, 0 to 9999 (prognoz
                          holds 3000)
  --seed SEED             a whole number from 0 to 18446744073709551615
  --first-draw NUMBER     the first draw's number (default 1); the last draw's
                          may be 9999 at most
  --combination-size M    numbers per combination, 1 to 20 and at most N
                          (default K)
  --repeats               draw each number of a line on its own, so that
                          numbers may repeat within a line, and leave them in
                          the order drawn (default: distinct, ascending)
  --help                  show this help

Exit status: 0 written, 1 a file could not be written, 2 usage error.
)";

// A call taken apart: what to generate and where, or what is wrong.
struct GeneratorCall {
  InputShape shape;
  std::string folder;
  bool help = false;  // --help was given; nothing else is looked at
  std::string fault;  // empty when the call is sound
};

// Parses the arguments after argv[0] with getopt_long, which may reorder
// argv.
GeneratorCall ParseGeneratorCall(int argc, char* argv[]);

// Writes Tyraji.txt, Prognoz.txt and an empty Rezult.txt into `folder`,
// making it when missing; returns an empty string, or what failed.
std::string WriteInputFiles(const std::string& folder,
                            const GeneratedInput& input);

// The whole tool: the help on `out`, a fault on `errors`; returns the exit
// status.
int RunGenerator(int argc, char* argv[], std::ostream& out,
                 std::ostream& errors);

}  // namespace prognoz::tools
