#include "files/import_command.h"

#include "files/base/file_output.h"
#include "files/base/message_format.h"
#include "files/base/translation.h"
#include "files/command_io.h"
#include "files/file_overlap.h"

namespace prognoz {
namespace {

constexpr char OutputName[] = "output";

}  // namespace

OptionRow OutputRow(std::string* output) {
  return {
      .name = OutputName,
      .letter = 'o',
      .valueName = "FILE",
      .target = TextTarget{output, TrMark("a file name")},
      .help = {{{Mode::Both,
                 TrMark("write FILE, replacing it only once it is complete\n"
                        "(through a link, the file it names); - is standard\n"
                        "output")}}}};
}

OptionRow DelimiterRow(std::string* text) {
  return {
      .name = "delimiter",
      .valueName = "C",
      .target = TextTarget{text},
      .help = {{{Mode::Table, TrMark("the character between cells, or 'tab'\n"
                                     "(default: found in the file)")}}}};
}

SettingName NameOf(const OptionRow& row) {
  return {OptionName(row), ChoicesOf(row)};
}

Outcome CheckMode(const CommandLine& line,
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
      return CommandLineFault(
          Format(Tr("%1$s reads a table and needs %2$s, which chooses its "
                    "cells"),
                 {OptionName(*row), OptionName(columns)}));
    }
    return CommandLineFault(
        Format(Tr("%1$s is for free-form text; with %2$s the cells are chosen "
                  "by column"),
               {OptionName(*row), OptionName(columns)}));
  }
  return {};
}

Outcome TakeDelimiter(const OptionRow& row, const std::string& text,
                      std::optional<char>& delimiter) {
  if (text.empty()) return {};
  if (text == "tab" || text == "\\t") {
    delimiter = '\t';
  } else if (text.size() == 1 && text != "\"" && text != "\r" && text != "\n") {
    delimiter = text.front();
  } else {
    return CommandLineFault(
        Format(Tr("%1$s takes one character other than a quote, or 'tab', "
                  "not '%2$s'"),
               {OptionName(row), Excerpt(text)}));
  }
  return {};
}

OptionRow QuietImportRow(bool* quiet) {
  return QuietRow(quiet,
                  TrMark("leave out the line that says what was written;\n"
                         "refusals, notes and warnings stay"));
}

std::string LinesReadText(const ImportTally& tally) {
  if (tally.objects) {
    return Format(
        TrPlural("%d object read", "%d objects read", tally.linesRead),
        {tally.linesRead});
  }
  const std::string read =
      Format(TrPlural("%d line read", "%d lines read", tally.linesRead),
             {tally.linesRead});
  const std::string passedOver = Format(
      TrPlural("%d passed over", "%d passed over", tally.linesPassedOver),
      {tally.linesPassedOver});
  // TRANSLATORS: "3624 lines read, 2 passed over".
  return Format(Tr("%1$s, %2$s"), {read, passedOver});
}

int ImportAndWrite(std::string_view command, const std::string& input,
                   const std::string& output, const ImportSteps& steps,
                   bool quiet) {
  const bool toStandardOutput = output.empty() || output == StandardStreamName;
  std::vector<NamedFile> outputs = {
      {toStandardOutput ? StandardOutputName : "--" + std::string(OutputName),
       output}};
  for (const SideFile& side : steps.sideFiles)
    outputs.push_back({side.label, side.path});
  const Outcome overlap = CheckOverlap(
      {{input.empty() ? StandardInputName : input, input}}, outputs);
  if (!overlap.Sound()) return UsageError(command, overlap);
  std::string name;
  std::string text;
  const Outcome read = ReadInputText(input, InputBounds, name, text);
  if (!read.Sound()) {
    PrintMessages(read.messages, stderr);
    return ExitStatus(read);
  }
  Outcome outcome = steps.import(name, text);
  if (outcome.refused == Refused::CommandLine) {
    return UsageError(command, outcome);
  }
  if (outcome.refused == Refused::Files) {
    outcome.messages.Add(NothingWrittenLine(command));
    PrintMessages(outcome.messages, stderr);
    return ExitStatus(outcome);
  }
  const Outcome written = WriteOutputFile(output, steps.write);
  outcome.Add(written);
  if (written.Sound() && !quiet) {
    outcome.messages.Add(WroteLine(command, output, steps.written()));
  }
  for (const SideFile& side : steps.sideFiles) {
    const Outcome sideWritten = WriteWholeFile(side.path, side.bytes());
    outcome.Add(sideWritten);
    if (sideWritten.Sound() && !quiet) {
      outcome.messages.Add(WroteLine(command, side.path, side.written()));
    }
  }
  PrintMessages(outcome.messages, stderr);
  return ExitStatus(outcome);
}

}  // namespace prognoz
