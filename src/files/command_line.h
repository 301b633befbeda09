// Parsing the companion's command line with getopt_long, driven by one
// option table per command. Each row holds an option's long name, its
// letter, what it sets, its help and the mode it applies in, so the
// parser, the help and the checks all read the same rows. Options with a value
// are given as
// "--name VALUE", "--name=VALUE", "-o VALUE" or "-oVALUE"; "--" ends the
// options; "-" alone is an operand. Long options are spelled out whole: an
// abbreviation is an unknown option.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "files/base/language.h"
#include "files/base/refusal.h"
#include "files/base/translation.h"

namespace prognoz {

// Where an option applies, and which list of the help shows it: with
// --columns (a table), without it (free-form text), or either way. The
// options of a command without modes apply either way.
enum class Mode { Table, FreeForm, Both };

// An option's help in one mode: its lines, the ones after the first
// indented to the help column. The texts of a row are marked with TrMark
// and looked up when a help or a message is written.
struct OptionHelp {
  Mode mode = Mode::Both;
  const char* text = nullptr;  // null: no help in another mode
};

// Where an option's value goes: a whole number from `low` to `high`.
struct NumberTarget {
  int* value;
  int low;
  int high;
  // What a refusal says the option takes; null: "a whole number from LOW
  // to HIGH".
  const char* takes = nullptr;
};

// What an empty value needs, unless its option says.
inline constexpr const char* AnyValue = TrMark("a value");

// A text, refused when empty.
struct TextTarget {
  std::string* value;
  const char* needs = AnyValue;  // what a refusal says it needs
};

// Every value of an option that may be given again, in order.
struct ListTarget {
  std::vector<std::string>* values;
};

// One of the choices that the option's value name lists ("ru|en"): `take`
// keeps the value and says whether it is one.
struct ChoiceTarget {
  std::function<bool(std::string_view)> take;
};

// An option without a value: it sets the flag.
struct FlagTarget {
  bool* value;
};

// -h and --help, which show the command's help whatever else is given.
struct HelpTarget {
  bool* value;
};

using OptionTarget = std::variant<NumberTarget, TextTarget, ListTarget,
                                  ChoiceTarget, FlagTarget, HelpTarget>;

// An option's help: once or, where the option means other things in a
// table and in free-form text, once per mode.
using OptionHelps = std::array<OptionHelp, 2>;

// The help of an option that applies in a table only, in free-form text
// only, either way, or in each mode with words of its own.
constexpr OptionHelps InTable(const char* text) {
  return {{{Mode::Table, text}}};
}
constexpr OptionHelps InFreeForm(const char* text) {
  return {{{Mode::FreeForm, text}}};
}
constexpr OptionHelps EitherWay(const char* text) {
  return {{{Mode::Both, text}}};
}
constexpr OptionHelps InEachMode(const char* table, const char* freeForm) {
  return {{{Mode::Table, table}, {Mode::FreeForm, freeForm}}};
}

// One option of a command.
struct OptionRow {
  const char* name = nullptr;       // the long name, without "--"
  char letter = 0;                  // the short letter; 0 for none
  const char* valueName = nullptr;  // "LIST"; null for an option without a
                                    // value; "A|B" lists its choices
  OptionTarget target;
  OptionHelps help = {};
};

// The rows as a command's table writes them, a line each: the long name,
// the name of the value where the option takes one, where the value goes
// and the help.

// An option without a value: it sets `flag`.
OptionRow Flag(const char* name, bool* flag, const OptionHelps& help);
// A text, refused when empty; `needs` is what an empty one needs.
OptionRow Value(const char* name, const char* valueName, std::string* value,
                const OptionHelps& help, const char* needs = AnyValue);
// A file's name, refused when empty.
OptionRow FileName(const char* name, const char* valueName, std::string* path,
                   const OptionHelps& help);
// A whole number from `low` to `high`; `takes` is what a refusal says the
// option takes (null: "a whole number from LOW to HIGH").
OptionRow Number(const char* name, const char* valueName, int* value, int low,
                 int high, const OptionHelps& help,
                 const char* takes = nullptr);
// A count of things, a whole number from 1 to `most`.
OptionRow Count(const char* name, const char* valueName, int* value, int most,
                const OptionHelps& help);
// An option that may be given again: every value, in order.
OptionRow List(const char* name, const char* valueName,
               std::vector<std::string>* values, const OptionHelps& help);
// `row` with the short letter `letter` too: -o as well as --output.
OptionRow WithLetter(char letter, OptionRow row);

// -h, --help, which every command has.
OptionRow HelpRow(bool* help);

// -q, --quiet, of the commands that write files: leaves out the lines that
// say what was written, as `help` describes them; refusals, notes and
// warnings stay.
OptionRow QuietRow(bool* quiet, const char* help);

// --lang ru|en, which every command takes: the language of its messages,
// or of what `help` says. The companion chooses it before the command runs
// (files/message_language.h); the row refuses a value that names no
// language.
OptionRow LanguageRow(std::optional<Language>* language);
OptionRow LanguageRow(std::optional<Language>* language, const char* help);

// The option as messages name it: "--columns".
std::string OptionName(const OptionRow& row);

// The value name of `row` as a sentence says it: "K", or its choices "ru
// or en"; empty for an option without a value.
std::string ChoicesOf(const OptionRow& row);

// Whether `row` applies in `mode`.
bool AppliesIn(const OptionRow& row, Mode mode);

// The operand a command takes, if any: one, or any number.
struct OperandRule {
  const char* name;                  // in messages: "INPUT"
  const char* needs;                 // what an empty one needs: "a file name"
  bool dashIsStandardInput = false;  // "-" names standard input
  bool many = false;                 // any number, each kept in `operands`
};

// A parsed command line.
struct CommandLine {
  Status outcome;  // ok, or refusing the command line with its error
  // The operand; empty when none is given (or, where the rule says so, for
  // standard input).
  std::string operand;
  // Every operand, in command-line order, where the rule takes many.
  std::vector<std::string> operands;
  // The options given, in command-line order.
  std::vector<const OptionRow*> given;

  bool Given(const OptionRow& row) const;
  // The first of `rows` that is given; null when none is.
  const OptionRow* FirstGiven(
      std::initializer_list<const OptionRow*> rows) const;
};

// Parses `arguments`, the command's name first, by the options of
// `rows`, putting each value where its row says. An option with a value
// may be given once, a list as often as wanted, a flag again to no effect.
// The first error is the status's: an argument getopt_long does not take
// before a value that is refused or an option given twice, those before a
// fault of the operand. A help option sets its flag
// even when a later argument is refused.
CommandLine ParseCommandLine(std::span<char* const> arguments,
                             std::span<const OptionRow* const> rows,
                             const OperandRule& operand);

}  // namespace prognoz
