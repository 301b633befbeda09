// The companion's command line, taken apart by getopt_long: options with a
// value as "--name VALUE", "--name=VALUE", "-o VALUE" or "-oVALUE"; "-h" and
// "--help"; "--" ends the options; "-" alone is an operand. Long options
// are spelled out whole: an abbreviation is an unknown option.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace prognoz {

// Exit statuses of the companion.
inline constexpr int ExitSound = 0;    // all well
inline constexpr int ExitRefused = 1;  // input refused or findings reported
inline constexpr int ExitUsage = 2;    // the command line is wrong

// An option that takes a value; `shortName` is 0 when it has none.
struct ValueOption {
  const char* longName;  // without the leading "--"
  char shortName = 0;
};

// An option that takes no value, such as "--newest-first".
struct FlagOption {
  const char* longName;  // without the leading "--"
};

struct OptionValue {
  std::string_view longName;
  std::string value;
};

struct ParsedCommandLine {
  bool help = false;                    // -h or --help was given
  std::vector<OptionValue> values;      // in command-line order
  std::vector<std::string_view> flags;  // the flags given, by long name
  std::vector<std::string> operands;
};

// Takes apart `arguments`, the command's name first, then what follows it.
// Every command takes --lang ru|en besides its `options` (its language is
// chosen before the command runs); one that lists "lang" among them gets
// its value among the others. Returns an empty string when they are sound,
// else the usage error.
std::string ParseCommandLine(std::span<char* const> arguments,
                             std::span<const ValueOption> options,
                             ParsedCommandLine& parsed,
                             std::span<const FlagOption> flags = {});

// The value of option `longName` as a whole number from `low` to `high`;
// returns an empty string when it is one, else the usage error.
std::string ParseWholeNumber(std::string_view longName, std::string_view value,
                             int low, int high, int& number);

}  // namespace prognoz
