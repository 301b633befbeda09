#include "files/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "files/base/decimal_number.h"
#include "files/base/translation.h"

namespace prognoz {
namespace {

// getopt_long's code for an operand, with "-" leading the short options.
constexpr int OperandCode = 1;
// The code of a row without a letter: this plus its index.
constexpr int LongOnlyCode = 256;

bool TakesValue(const OptionRow& row) {
  return !std::holds_alternative<FlagTarget>(row.target) &&
         !std::holds_alternative<HelpTarget>(row.target);
}

// getopt_long's tables for the rows of one command, and the row of each
// code it returns.
class OptionTables {
 public:
  explicit OptionTables(std::span<const OptionRow* const> rows) : rows_(rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const OptionRow& row = *rows[i];
      const bool value = TakesValue(row);
      int code = LongOnlyCode + static_cast<int>(i);
      if (row.letter != 0) {
        code = static_cast<unsigned char>(row.letter);
        rowOfLetter_.at(static_cast<std::size_t>(code)) = &row;
        shortOptions_ += row.letter;
        if (value) shortOptions_ += ':';
      }
      longOptions_.push_back(
          {row.name, value ? required_argument : no_argument, nullptr, code});
    }
    longOptions_.push_back({nullptr, 0, nullptr, 0});
  }

  const char* ShortOptions() const { return shortOptions_.c_str(); }
  const option* LongOptions() const { return longOptions_.data(); }

  // The row of a code getopt_long returned, or of its optopt; null for
  // none.
  const OptionRow* RowOf(int code) const {
    if (code >= LongOnlyCode) {
      const auto index = static_cast<std::size_t>(code - LongOnlyCode);
      return index < rows_.size() ? rows_[index] : nullptr;
    }
    if (code <= 0 || code >= static_cast<int>(rowOfLetter_.size())) {
      return nullptr;
    }
    return rowOfLetter_.at(static_cast<std::size_t>(code));
  }

 private:
  std::span<const OptionRow* const> rows_;  // the rows, by their codes
  // The letters of the rows. "-": operands come back in their place; ":":
  // a missing value is told apart from an unknown option.
  std::string shortOptions_ = "-:";
  std::vector<option> longOptions_;  // a row each, then the end mark
  std::array<const OptionRow*, 128> rowOfLetter_{};  // null: no row
};

// getopt_long takes a unique abbreviation of a long option too; the
// companion's long options are spelled out whole.
bool SpelledOut(std::string_view taken, const OptionRow& row) {
  if (!taken.starts_with("--")) return true;  // a short option
  taken.remove_prefix(2);
  return taken.substr(0, taken.find('=')) == row.name;
}

// The usage error of an argument getopt_long does not take; `row` is the
// row getopt_long names for it, if any.
Status UnknownOption(std::string_view taken, const OptionRow* row) {
  // A value given to a flag ("--newest-first=1"), which getopt_long
  // reports as it reports an unknown option.
  if (row != nullptr && std::holds_alternative<FlagTarget>(row->target) &&
      taken.starts_with("--") && taken.find('=') != std::string_view::npos &&
      SpelledOut(taken, *row)) {
    return CommandLineRefused(
        Message("option '%s' takes no value",
                Excerpt(taken.substr(0, taken.find('=')))));
  }
  return CommandLineRefused(Message("unknown option '%s'", Excerpt(taken)));
}

Status TakeNumber(const OptionRow& row, const NumberTarget& target,
                  std::string_view value) {
  // Nine digits at most, leading zeros counted: no option takes more.
  const std::optional<int> parsed =
      value.size() <= 9 ? ReadDecimal<int>(value) : std::nullopt;
  if (!parsed || *parsed < target.low || *parsed > target.high) {
    if (target.takes != nullptr) {
      return CommandLineRefused(
          Message("%1$s takes %2$s, not '%3$s'", OptionName(row),
                  MarkedMessage(target.takes), Excerpt(value)));
    }
    // TRANSLATORS: "--range takes a whole number from 1 to 99, not 'x'".
    return CommandLineRefused(
        Message("%1$s takes a whole number from %2$d to %3$d, not '%4$s'",
                OptionName(row), target.low, target.high, Excerpt(value)));
  }
  *target.value = *parsed;
  return {};
}

// Puts `value` where `row` takes it.
Status TakeValue(const OptionRow& row, std::string_view value) {
  if (const auto* number = std::get_if<NumberTarget>(&row.target)) {
    return TakeNumber(row, *number, value);
  }
  if (const auto* text = std::get_if<TextTarget>(&row.target)) {
    if (value.empty()) {
      // TRANSLATORS: "--output needs a file name".
      return CommandLineRefused(Message("%1$s needs %2$s", OptionName(row),
                                        MarkedMessage(text->needs)));
    }
    *text->value = value;
    return {};
  }
  if (const auto* list = std::get_if<ListTarget>(&row.target)) {
    list->values->emplace_back(value);
    return {};
  }
  if (std::get<ChoiceTarget>(row.target).take(value)) return {};
  return CommandLineRefused(Message("%1$s takes %2$s, not '%3$s'",
                                    OptionName(row), ChoicesOf(row),
                                    Excerpt(value)));
}

// Sets the flag of an option without a value.
void TakeFlag(const OptionRow& row) {
  if (const auto* flag = std::get_if<FlagTarget>(&row.target)) {
    *flag->value = true;
  } else {
    *std::get<HelpTarget>(row.target).value = true;
  }
}

// The fault of the operands, if any, and the one operand.
Status TakeOperand(std::vector<std::string>&& operands, const OperandRule& rule,
                   CommandLine& line) {
  if (rule.many) {
    for (const std::string& given : operands)
      if (given.empty())
        return CommandLineRefused(Message("%1$s needs %2$s",
                                          MarkedMessage(rule.name),
                                          MarkedMessage(rule.needs)));
    line.operands = std::move(operands);
    return {};
  }
  if (operands.size() > 1) {
    // TRANSLATORS: "one INPUT at most, not 2"; INPUT is the operand's name
    // as the usage line gives it.
    return CommandLineRefused(Message("one %1$s at most, not %2$d",
                                      MarkedMessage(rule.name),
                                      operands.size()));
  }
  if (operands.empty()) return {};
  if (operands.front().empty()) {
    return CommandLineRefused(Message("%1$s needs %2$s",
                                      MarkedMessage(rule.name),
                                      MarkedMessage(rule.needs)));
  }
  if (!(rule.dashIsStandardInput && operands.front() == "-")) {
    line.operand = operands.front();
  }
  return {};
}

}  // namespace

OptionRow Flag(const char* name, bool* flag, const OptionHelps& help) {
  return {.name = name, .target = FlagTarget{flag}, .help = help};
}

OptionRow Value(const char* name, const char* valueName, std::string* value,
                const OptionHelps& help, const char* needs) {
  return {.name = name,
          .valueName = valueName,
          .target = TextTarget{value, needs},
          .help = help};
}

OptionRow FileName(const char* name, const char* valueName, std::string* path,
                   const OptionHelps& help) {
  return Value(name, valueName, path, help, TrMark("a file name"));
}

OptionRow Number(const char* name, const char* valueName, int* value, int low,
                 int high, const OptionHelps& help, const char* takes) {
  return {.name = name,
          .valueName = valueName,
          .target = NumberTarget{value, low, high, takes},
          .help = help};
}

OptionRow Count(const char* name, const char* valueName, int* value, int most,
                const OptionHelps& help) {
  return Number(name, valueName, value, 1, most, help);
}

OptionRow List(const char* name, const char* valueName,
               std::vector<std::string>* values, const OptionHelps& help) {
  return {.name = name,
          .valueName = valueName,
          .target = ListTarget{values},
          .help = help};
}

OptionRow WithLetter(char letter, OptionRow row) {
  row.letter = letter;
  return row;
}

OptionRow HelpRow(bool* help) {
  return {.name = "help",
          .letter = 'h',
          .target = HelpTarget{help},
          .help = EitherWay(TrMark("show this help"))};
}

OptionRow QuietRow(bool* quiet, const char* help) {
  return WithLetter('q', Flag("quiet", quiet, EitherWay(help)));
}

OptionRow LanguageRow(std::optional<Language>* language) {
  return LanguageRow(language,
                     TrMark("the language of the messages (default: Russian "
                            "when\nthe locale's language is Russian, else "
                            "English)"));
}

OptionRow LanguageRow(std::optional<Language>* language, const char* help) {
  return {.name = "lang",
          .valueName = "ru|en",
          .target = ChoiceTarget{[language](std::string_view value) {
            *language = ParseLanguage(value);
            return language->has_value();
          }},
          .help = EitherWay(help)};
}

std::string OptionName(const OptionRow& row) {
  return "--" + std::string(row.name);
}

std::string ChoicesOf(const OptionRow& row) {
  if (row.valueName == nullptr) return {};
  std::string_view rest = row.valueName;
  std::size_t bar = rest.find('|');
  // A value name, not a list of choices, is a word of the catalog.
  if (bar == std::string_view::npos) return MarkedMessage(row.valueName);
  std::string choices(rest.substr(0, bar));
  while (bar != std::string_view::npos) {
    rest.remove_prefix(bar + 1);
    bar = rest.find('|');
    // TRANSLATORS: the choices of an option's value: "ru or en".
    choices = Message("%1$s or %2$s", choices, rest.substr(0, bar));
  }
  return choices;
}

bool AppliesIn(const OptionRow& row, Mode mode) {
  return std::any_of(row.help.begin(), row.help.end(),
                     [mode](const OptionHelp& help) {
                       return help.text != nullptr &&
                              (help.mode == mode || help.mode == Mode::Both);
                     });
}

bool CommandLine::Given(const OptionRow& row) const {
  return std::find(given.begin(), given.end(), &row) != given.end();
}

const OptionRow* CommandLine::FirstGiven(
    std::initializer_list<const OptionRow*> rows) const {
  for (const OptionRow* row : rows) {
    if (Given(*row)) return row;
  }
  return nullptr;
}

CommandLine ParseCommandLine(std::span<char* const> arguments,
                             std::span<const OptionRow* const> rows,
                             const OperandRule& operand) {
  const OptionTables tables(rows);
  CommandLine line;
  std::vector<std::string> operands;
  std::optional<Status> refusedValue;  // the first value refused
  char* const* argv = arguments.data();
  const int argc = static_cast<int>(arguments.size());
  opterr = 0;  // the messages are the companion's own
  optind = 0;  // start afresh, whatever an earlier parse left
  for (;;) {
    // Operands keep their places, so the argument getopt_long takes next
    // is the one at optind (0 starts at the first).
    const int next = std::max(optind, 1);
    const std::string_view taken = next < argc ? argv[next] : "";
    const int code = getopt_long(argc, argv, tables.ShortOptions(),
                                 tables.LongOptions(), nullptr);
    if (code == -1) break;
    if (code == OperandCode) {
      operands.emplace_back(optarg);
      continue;
    }
    if (code == '?') {
      line.outcome = UnknownOption(taken, tables.RowOf(optopt));
      return line;
    }
    if (code == ':') {
      line.outcome = CommandLineRefused(
          Message("option '%s' needs a value", Excerpt(taken)));
      return line;
    }
    const OptionRow* row = tables.RowOf(code);
    if (row == nullptr || !SpelledOut(taken, *row)) {
      line.outcome = UnknownOption(taken, nullptr);
      return line;
    }
    const bool again = line.Given(*row);
    line.given.push_back(row);
    if (!TakesValue(*row)) {
      TakeFlag(*row);
    } else if (refusedValue.has_value()) {
      continue;
    } else if (again && !std::holds_alternative<ListTarget>(row->target)) {
      // The second value would quietly take the place of the first.
      refusedValue = CommandLineRefused(
          Message("%s is given twice; it takes one value", OptionName(*row)));
    } else {
      Status value = TakeValue(*row, optarg);
      if (!value.Ok()) refusedValue = std::move(value);
    }
  }
  if (refusedValue.has_value()) {
    line.outcome = std::move(*refusedValue);
    return line;
  }
  // After "--" the rest are operands.
  for (int i = optind; i < argc; ++i) operands.emplace_back(argv[i]);
  line.outcome = TakeOperand(std::move(operands), operand, line);
  return line;
}

}  // namespace prognoz
