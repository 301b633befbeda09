#include "files/command_line.h"

namespace prognoz {
namespace {

const ValueOption* FindLong(std::span<const ValueOption> options,
                            std::string_view name) {
  for (const ValueOption& option : options) {
    if (option.longName == name) return &option;
  }
  return nullptr;
}

const ValueOption* FindShort(std::span<const ValueOption> options, char name) {
  for (const ValueOption& option : options) {
    if (option.shortName != 0 && option.shortName == name) return &option;
  }
  return nullptr;
}

}  // namespace

std::string ParseCommandLine(std::span<char* const> arguments,
                             std::span<const ValueOption> options,
                             ParsedCommandLine& parsed) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
      parsed.operands.emplace_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (argument == "-h" || argument == "--help") {
      parsed.help = true;
      continue;
    }
    const ValueOption* option = nullptr;
    std::string_view value;
    bool hasValue = false;
    if (argument.starts_with("--")) {
      std::string_view name = argument.substr(2);
      if (const std::size_t equals = name.find('=');
          equals != std::string_view::npos) {
        value = name.substr(equals + 1);
        name = name.substr(0, equals);
        hasValue = true;
      }
      option = FindLong(options, name);
    } else {
      option = FindShort(options, argument[1]);
      if (argument.size() > 2) {
        value = argument.substr(2);
        hasValue = true;
      }
    }
    if (option == nullptr)
      return "unknown option '" + std::string(argument) + "'";
    if (!hasValue) {
      if (i + 1 == arguments.size()) {
        return "option '" + std::string(argument) + "' needs a value";
      }
      value = arguments[++i];
    }
    parsed.values.push_back({option->longName, std::string(value)});
  }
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
