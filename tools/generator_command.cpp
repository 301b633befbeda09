#include "tools/generator_command.h"

#include <getopt.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>
#include <vector>

namespace prognoz::tools {
namespace {

// getopt_long's codes for the options, above every character.
enum OptionCode : int {
  Lottery = 256,
  Draws,
  FirstDraw,
  Combinations,
  CombinationSize,
  Seed,
  Repeats,
  Help,
};

constexpr option LongOptions[] = {
    {"lottery", required_argument, nullptr, Lottery},
    {"draws", required_argument, nullptr, Draws},
    {"first-draw", required_argument, nullptr, FirstDraw},
    {"combinations", required_argument, nullptr, Combinations},
    {"combination-size", required_argument, nullptr, CombinationSize},
    {"seed", required_argument, nullptr, Seed},
    {"repeats", no_argument, nullptr, Repeats},
    {"help", no_argument, nullptr, Help},
    {nullptr, 0, nullptr, 0},
};

// "--draws" for a long option's code, "-k" for a character.
std::string NameOf(int code) {
  for (const option& entry : LongOptions) {
    if (entry.name != nullptr && entry.val == code) {
      return std::string("--") + entry.name;
    }
  }
  return std::string{'-', static_cast<char>(code)};
}

// The option values as given, before any is checked.
struct GivenValues {
  std::optional<std::string> lottery;
  std::optional<std::string> draws;
  std::optional<std::string> firstDraw;
  std::optional<std::string> combinations;
  std::optional<std::string> combinationSize;
  std::optional<std::string> seed;
  bool repeats = false;
  bool help = false;
  std::vector<std::string> operands;
};

// Whether all of `text` is a whole number from `low` to `high`.
template <typename Number>
bool ParseWhole(std::string_view text, Number low, Number high, Number& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && value >= low && value <= high;
}

// Sets `value` from the text of option `code`; returns an empty string, or
// the fault.
template <typename Number>
std::string TakeWhole(int code, const std::optional<std::string>& text,
                      Number low, Number high, Number& value) {
  if (!text) return NameOf(code) + " is needed";
  if (ParseWhole(std::string_view(*text), low, high, value)) return {};
  return NameOf(code) + " takes a whole number from " + std::to_string(low) +
         " to " + std::to_string(high) + ", not '" + *text + "'";
}

// K-of-N, with K from 1 to MaxNumbers and N from K to MaxNumberRange.
std::string TakeLottery(const std::optional<std::string>& text,
                        InputShape& shape) {
  if (!text) return NameOf(Lottery) + " is needed";
  const std::string_view lottery = *text;
  const std::size_t of = lottery.find("-of-");
  if (of != std::string_view::npos &&
      ParseWhole(lottery.substr(0, of), 1, MaxNumbers, shape.numbersPerDraw) &&
      ParseWhole(lottery.substr(of + 4), shape.numbersPerDraw, MaxNumberRange,
                 shape.numberRange)) {
    return {};
  }
  return NameOf(Lottery) + " takes K-of-N, K from 1 to " +
         std::to_string(MaxNumbers) + " and N from K to " +
         std::to_string(MaxNumberRange) + " (such as 6-of-49), not '" + *text +
         "'";
}

// The first fault of `given`, checked option by option in the order of the
// usage line, or an empty string with `shape` and `folder` set.
std::string TakeValues(const GivenValues& given, InputShape& shape,
                       std::string& folder) {
  std::string fault = TakeLottery(given.lottery, shape);
  if (fault.empty()) {
    fault = TakeWhole(Draws, given.draws, 0, MaxCount, shape.drawCount);
  }
  if (fault.empty()) {
    fault = TakeWhole(Combinations, given.combinations, 0, MaxCount,
                      shape.combinationCount);
  }
  if (fault.empty()) {
    fault = TakeWhole(Seed, given.seed, std::uint64_t{0},
                      std::numeric_limits<std::uint64_t>::max(), shape.seed);
  }
  if (fault.empty() && given.firstDraw) {
    // The last draw's number must fit its four columns.
    const int last = MaxDrawNumber - std::max(shape.drawCount, 1) + 1;
    fault =
        TakeWhole(FirstDraw, given.firstDraw, 1, last, shape.firstDrawNumber);
  }
  shape.numbersPerCombination = shape.numbersPerDraw;
  if (fault.empty() && given.combinationSize) {
    fault = TakeWhole(CombinationSize, given.combinationSize, 1,
                      std::min(MaxNumbers, shape.numberRange),
                      shape.numbersPerCombination);
  }
  if (!fault.empty()) return fault;
  if (given.operands.empty()) return "a FOLDER is needed";
  if (given.operands.size() > 1) {
    return "one FOLDER only, not " + std::to_string(given.operands.size());
  }
  shape.repeats = given.repeats;
  folder = given.operands.front();
  return {};
}

// The fault of a long option that getopt_long found in no entry, or in
// more than one: it takes any unique abbreviation.
std::string UnknownLongOption(std::string_view given) {
  const std::string_view name = given.substr(0, given.find('='));
  std::string matches;
  int count = 0;
  for (const option& entry : LongOptions) {
    if (entry.name != nullptr && name.size() > 2 &&
        std::string_view(entry.name).starts_with(name.substr(2))) {
      matches += (count++ == 0 ? " " : " or ") + NameOf(entry.val);
    }
  }
  if (count > 1) {
    return "option '" + std::string(name) + "' is ambiguous: it could be" +
           matches;
  }
  return "unknown option '" + std::string(given) + "'";
}

// The fault of what getopt_long returned ':' or '?' for.
std::string OptionFault(int code, const char* given) {
  if (code == ':') return "option '" + NameOf(optopt) + "' needs a value";
  // An option that takes no value has its code in optopt; an unknown long
  // one leaves 0 there.
  if (optopt >= Lottery) {
    return "option '" + NameOf(optopt) + "' takes no value";
  }
  if (optopt != 0) return "unknown option '" + NameOf(optopt) + "'";
  return UnknownLongOption(given);
}

// Reads every option into `given`, so that --help is seen wherever it
// stands; returns an empty string, or the first fault.
std::string ReadOptions(int argc, char* argv[], GivenValues& given) {
  opterr = 0;  // the faults are reported by the caller
  optind = 0;  // starts getopt_long afresh for each call
  std::string fault;
  for (int code = 0;
       (code = getopt_long(argc, argv, ":", LongOptions, nullptr)) != -1;) {
    switch (code) {
      case Lottery:
        given.lottery = optarg;
        break;
      case Draws:
        given.draws = optarg;
        break;
      case FirstDraw:
        given.firstDraw = optarg;
        break;
      case Combinations:
        given.combinations = optarg;
        break;
      case CombinationSize:
        given.combinationSize = optarg;
        break;
      case Seed:
        given.seed = optarg;
        break;
      case Repeats:
        given.repeats = true;
        break;
      case Help:
        given.help = true;
        break;
      default:
        if (fault.empty()) fault = OptionFault(code, argv[optind - 1]);
    }
  }
  given.operands.assign(argv + optind, argv + argc);
  return fault;
}

std::string WriteFile(const std::filesystem::path& path,
                      const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    return "cannot write " + path.string() + ": " + std::strerror(errno);
  }
  const bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const int writeError = errno;
  if (std::fclose(file) != 0 || !written) {
    return "cannot write " + path.string() + ": " +
           std::strerror(written ? errno : writeError);
  }
  return {};
}

}  // namespace

GeneratorCall ParseGeneratorCall(int argc, char* argv[]) {
  GeneratorCall call;
  GivenValues given;
  const std::string fault = ReadOptions(argc, argv, given);
  if (given.help) {
    call.help = true;
  } else {
    call.fault =
        fault.empty() ? TakeValues(given, call.shape, call.folder) : fault;
  }
  return call;
}

std::string WriteInputFiles(const std::string& folder,
                            const GeneratedInput& input) {
  const std::filesystem::path path(folder);
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) return "cannot make the folder " + folder + ": " + error.message();
  std::string failure = WriteFile(path / "Tyraji.txt", input.history);
  if (failure.empty()) {
    failure = WriteFile(path / "Prognoz.txt", input.forecast);
  }
  if (failure.empty()) failure = WriteFile(path / "Rezult.txt", {});
  return failure;
}

int RunGenerator(int argc, char* argv[], std::ostream& out,
                 std::ostream& errors) {
  const GeneratorCall call = ParseGeneratorCall(argc, argv);
  if (call.help) {
    out << GeneratorUsage << GeneratorHelp;
    return ExitSuccess;
  }
  if (!call.fault.empty()) {
    errors << "generate-input: " << call.fault << '\n'
           << GeneratorUsage << "Try 'generate-input --help'.\n";
    return ExitUsage;
  }
  const std::string failure =
      WriteInputFiles(call.folder, GenerateInput(call.shape));
  if (!failure.empty()) {
    errors << "generate-input: " << failure << '\n';
    return ExitWriteFailure;
  }
  return ExitSuccess;
}

}  // namespace prognoz::tools
