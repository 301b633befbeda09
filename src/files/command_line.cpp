#include "files/command_line.h"

#include <getopt.h>

#include <algorithm>

#include "textio/language.h"

namespace prognoz {
namespace {

constexpr int HelpCode = 'h';
// getopt_long's code for an operand, with "-" leading the short options.
constexpr int OperandCode = 1;
// Codes of the long options without a letter: this plus their index.
constexpr int LongOnlyCode = 256;
// --lang, which every command takes; the language it names is chosen
// before the command runs (files/message_language.h).
constexpr int LanguageCode = LongOnlyCode - 1;
constexpr char LanguageOption[] = "lang";

// getopt_long takes a unique abbreviation of a long option too; the
// companion's long options are spelled out whole.
bool SpelledOut(std::string_view taken, std::string_view longName) {
  if (!taken.starts_with("--")) return true;  // a short option
  taken.remove_prefix(2);
  return taken.substr(0, taken.find('=')) == longName;
}

// Whether `taken` gives a value to one of `flags` ("--newest-first=1"),
// which getopt_long reports like an unknown option.
bool FlagWithValue(std::string_view taken, std::span<const FlagOption> flags) {
  if (!taken.starts_with("--")) return false;
  const std::size_t equals = taken.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string_view name = taken.substr(2, equals - 2);
  return std::any_of(flags.begin(), flags.end(), [name](const FlagOption& f) {
    return name == f.longName;
  });
}

// getopt_long's tables for the options of one command.
struct OptionTables {
  // "-": operands come back in their place; ":": a missing value is told
  // apart from an unknown option.
  std::string shortOptions = "-:h";
  std::vector<option> longOptions;
  int firstFlagCode = 0;  // flags have codes after those of value options
};

OptionTables MakeOptionTables(std::span<const ValueOption> options,
                              std::span<const FlagOption> flags) {
  OptionTables tables;
  for (std::size_t i = 0; i < options.size(); ++i) {
    const ValueOption& value = options[i];
    const int code = value.shortName != 0 ? value.shortName
                                          : LongOnlyCode + static_cast<int>(i);
    if (value.shortName != 0) {
      tables.shortOptions += value.shortName;
      tables.shortOptions += ':';
    }
    tables.longOptions.push_back(
        {value.longName, required_argument, nullptr, code});
  }
  tables.firstFlagCode = LongOnlyCode + static_cast<int>(options.size());
  for (std::size_t i = 0; i < flags.size(); ++i) {
    tables.longOptions.push_back({flags[i].longName, no_argument, nullptr,
                                  tables.firstFlagCode + static_cast<int>(i)});
  }
  tables.longOptions.push_back({"help", no_argument, nullptr, HelpCode});
  // A command that lists --lang takes its value itself.
  if (std::none_of(options.begin(), options.end(), [](const ValueOption& o) {
        return std::string_view(o.longName) == LanguageOption;
      })) {
    tables.longOptions.push_back(
        {LanguageOption, required_argument, nullptr, LanguageCode});
  }
  tables.longOptions.push_back({nullptr, 0, nullptr, 0});
  return tables;
}

// The usage error of an argument getopt_long does not take.
std::string UnknownOption(std::string_view taken,
                          std::span<const FlagOption> flags) {
  if (FlagWithValue(taken, flags)) {
    return "option '" + std::string(taken.substr(0, taken.find('='))) +
           "' takes no value";
  }
  return "unknown option '" + std::string(taken) + "'";
}

}  // namespace

std::string ParseCommandLine(std::span<char* const> arguments,
                             std::span<const ValueOption> options,
                             ParsedCommandLine& parsed,
                             std::span<const FlagOption> flags) {
  const OptionTables tables = MakeOptionTables(options, flags);
  const std::vector<option>& longOptions = tables.longOptions;
  char* const* argv = arguments.data();
  const int argc = static_cast<int>(arguments.size());
  opterr = 0;  // the messages are the companion's own
  optind = 0;  // start afresh, whatever an earlier parse left
  for (;;) {
    // Operands keep their places, so the argument getopt_long takes next
    // is the one at optind (0 starts at the first).
    const int next = std::max(optind, 1);
    const std::string_view taken = next < argc ? argv[next] : "";
    int index = -1;
    const int code = getopt_long(argc, argv, tables.shortOptions.c_str(),
                                 longOptions.data(), &index);
    if (code == -1) break;
    if (code == OperandCode) {
      parsed.operands.emplace_back(optarg);
      continue;
    }
    if (code == '?') return UnknownOption(taken, flags);
    if (code == ':') {
      return "option '" + std::string(taken) + "' needs a value";
    }
    const option& found =
        index >= 0
            ? longOptions[static_cast<std::size_t>(index)]
            : *std::find_if(longOptions.begin(), longOptions.end(),
                            [code](const option& o) { return o.val == code; });
    if (!SpelledOut(taken, found.name)) return UnknownOption(taken, {});
    if (code == HelpCode) {
      parsed.help = true;
      continue;
    }
    if (code == LanguageCode) {
      if (!ParseLanguage(optarg)) {
        return "--lang takes ru or en, not '" + std::string(optarg) + "'";
      }
      continue;
    }
    if (code >= tables.firstFlagCode) {
      parsed.flags.emplace_back(found.name);
      continue;
    }
    parsed.values.push_back({found.name, std::string(optarg)});
  }
  // After "--" the rest are operands.
  for (int i = optind; i < argc; ++i) parsed.operands.emplace_back(argv[i]);
  return {};
}

std::string ParseWholeNumber(std::string_view longName, std::string_view value,
                             int low, int high, int& number) {
  // Nine digits at most: the value cannot overflow while it is built.
  bool digits = !value.empty() && value.size() <= 9;
  long long parsed = 0;
  for (const char c : digits ? value : std::string_view()) {
    if (c < '0' || c > '9') {
      digits = false;
      break;
    }
    parsed = parsed * 10 + (c - '0');
  }
  if (!digits || parsed < low || parsed > high) {
    return "--" + std::string(longName) + " takes a whole number from " +
           std::to_string(low) + " to " + std::to_string(high) + ", not '" +
           std::string(value) + "'";
  }
  number = static_cast<int>(parsed);
  return {};
}

}  // namespace prognoz
