/*
 * Holds what the commands that import share around their options and input. It builds option rows,
 * ties rows to import settings by option name, and checks that the given options suit the way the
 * input is read. The delimiter arrives as text through its row and becomes a character in
 * TakeDelimiter. ReadImportInput reads the input only after it has been checked against the
 * outputs. Refusals come back as a Status, or in the `outcome` of the ImportInput.
 */
#include "files/import_command.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "files/base/file_output.h"
#include "files/base/translation.h"
#include "files/command_io.h"
#include "files/file_overlap.h"

namespace prognoz {
namespace {

// Both the option row and OutputNamed use this name, so messages about the file name the option as
// the command line has it.
constexpr char OutputName[] = "output";

// The option of draws and forecast that gives each setting of the import.
constexpr std::pair<Setting, std::string_view> SettingOptions[] = {
    {Setting::Columns, "columns"},
    {Setting::Delimiter, "delimiter"},
    {Setting::Numbers, "numbers"},
    {Setting::Range, "range"},
    {Setting::SkipFields, "skip-fields"},
    {Setting::AnyOrder, "any-order"},
    {Setting::DrawNumber, "draw-number"},
    {Setting::FirstNumber, "first-number"},
    {Setting::NewestFirst, "newest-first"},
    {Setting::Last, "last"},
    {Setting::Date, "date"},
    {Setting::DateFormat, "date-format"},
    {Setting::SortByDate, "sort-by-date"},
    {Setting::Prize, "prize"},
    {Setting::DrawNumberShift, "draw-number-shift"}};
// A list longer or shorter than SettingCount stops the build. Only the length is checked, so each
// setting must still be listed once.
static_assert(std::size(SettingOptions) == SettingCount);

// The help of the rows both commands have.
constexpr OptionHelps OutputHelp =
    EitherWay(TrMark("write FILE, replacing it only once it is complete\n"
                     "(through a link, the file it names); - is standard\n"
                     "output"));
constexpr OptionHelps DelimiterHelp =
    InTable(TrMark("the character between cells, or 'tab'\n"
                   "(default: found in the file)"));
constexpr const char* QuietHelp = TrMark(
    "leave out the line that says what was written;\n"
    "refusals, notes and warnings stay");

}  // namespace

OptionRow OutputRow(std::string* output) {
  return WithLetter('o',
                    FileName(OutputName, TrMark("FILE"), output, OutputHelp));
}

OptionRow DelimiterRow(std::string* text) {
  return Value("delimiter", "C", text, DelimiterHelp);
}

SettingNames SettingNamesOf(std::span<const OptionRow* const> rows) {
  SettingNames names;
  for (const OptionRow* row : rows) {
    const auto* const gives = std::find_if(
        std::begin(SettingOptions), std::end(SettingOptions),
        [row](const auto& setting) { return setting.second == row->name; });
    // A row that gives no import setting, such as `output`, is passed over.
    if (gives != std::end(SettingOptions))
      names.Set(gives->first, {OptionName(*row), ChoicesOf(*row)});
  }
  return names;
}

// Whether `columns` is given decides the mode: table with it, free-form without. The rows are
// tried in order and the first given one that does not apply in that mode is refused, so one call
// reports one option at most.
Status CheckMode(const CommandLine& line,
                 std::span<const OptionRow* const> rows,
                 const OptionRow& columns) {
  const bool table = line.Given(columns);
  for (const OptionRow* row : rows) {
    if (!line.Given(*row) ||
        AppliesIn(*row, table ? Mode::Table : Mode::FreeForm)) {
      continue;
    }
    if (!table) {
      // TRANSLATORS: "--date reads a table and needs --columns, ...".
      return CommandLineRefused(
          Message("%1$s reads a table and needs %2$s, which chooses its "
                  "cells",
                  OptionName(*row), OptionName(columns)));
    }
    return CommandLineRefused(
        Message("%1$s is for free-form text; with %2$s the cells are chosen "
                "by column",
                OptionName(*row), OptionName(columns)));
  }
  return {};
}

// An empty text leaves `delimiter` as it came; if it holds no value, DelimitedTable looks for the
// delimiter itself. `tab` and the two characters `\t` both give a tab.
Status TakeDelimiter(const OptionRow& row, const std::string& text,
                     std::optional<char>& delimiter) {
  if (text.empty()) return {};
  if (text == "tab" || text == "\\t") {
    delimiter = '\t';
  } else if (text.size() == 1 && text != "\"" && text != "\r" && text != "\n") {
    // The size is in bytes, so a character that UTF-8 writes in two or more bytes is refused
    // below. A tab typed as itself passes here.
    delimiter = text.front();
  } else {
    return CommandLineRefused(
        Message("%1$s takes one character other than a quote, or 'tab', "
                "not '%2$s'",
                OptionName(row), Excerpt(text)));
  }
  return {};
}

OptionRow QuietImportRow(bool* quiet) { return QuietRow(quiet, QuietHelp); }

NamedFile OutputNamed(const std::string& output) {
  // Empty and StandardStreamName both mean standard output; `output` is handed on unchanged in
  // either case.
  if (output.empty() || output == StandardStreamName)
    return {MarkedMessage(StandardOutputName), output};
  return {"--" + std::string(OutputName), output};
}

ImportInput ReadImportInput(const std::string& input,
                            const std::vector<NamedFile>& outputs) {
  ImportInput read;
  // Standard output is written only as an output of `outputs`.
  read.outcome = CheckOverlap(
      {{input.empty() ? MarkedMessage(StandardInputName) : input, input}},
      outputs, CommandText::None);
  // The input is read only once the overlap check has passed. After a refusal `name` and `text`
  // are as ImportInput starts them, so callers must look at `outcome` first.
  if (read.outcome.Ok())
    read.outcome = ReadInputText(input, InputBounds, read.name, read.text);
  return read;
}

}  // namespace prognoz
