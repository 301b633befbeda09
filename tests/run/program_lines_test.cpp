/*
 * Writes the program's fixed text records into memory and compares the bytes with the expected
 * code page 866 text. The same kind of record goes through two sorts of unit: a file unit keeps
 * the first column of a line, while a console unit drops it and can leave its last line open. A
 * changed space, line end or letter in a record therefore fails here.
 */
#include "run/program_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "support/cp866_text.h"
#include "textio/memory_channel.h"
#include "textio/record_writer.h"

namespace prognoz {
namespace {

using tests::Cp866;

// One channel serves as input and output, since a report is written and never read here. The bytes
// are taken after Close, so they show the file as it is left.
std::string InReport(const FieldList& list) {
  MemoryChannel file;
  TextUnit unit(UnitKind::File, "Rezult.txt", file, file);
  RecordWriter::Write(unit, list);
  unit.Close();
  return file.Bytes();
}

// The same for records with fields to fill; the values are used in the order given.
template <class... Values>
std::string InReport(const FieldList& list, Values... values) {
  MemoryChannel file;
  TextUnit unit(UnitKind::File, "Rezult.txt", file, file);
  RecordWriter::Write(unit, list, values...);
  unit.Close();
  return file.Bytes();
}

TEST(ProgramLines, ReportRecords) {
  EXPECT_EQ(InReport(LotteryTypeLine, 6, 49),
            Cp866("\r\n     ЛОТЕРЕЯ ТИПА \" 6 ИЗ \"49\"\r\n\r\n"));
  EXPECT_EQ(
      InReport(KenoLotteryTypeLine, 20, 80),
      Cp866("\r\n     ЛОТЕРЕЯ ТИПА \"20 ИЗ \"80\" - \"КЕНО\" /УНЛ/\r\n\r\n"));
  // The number fields are two wide: 6 is padded to " 6", and 100 does not fit, so asterisks take
  // its place.
  EXPECT_EQ(InReport(LotteryTypeLine, 6, 100),
            Cp866("\r\n     ЛОТЕРЕЯ ТИПА \" 6 ИЗ \"**\"\r\n\r\n"));
  EXPECT_EQ(InReport(StarRule),
            "\r\n                       * * * * * * * * * * * * * * *\r\n");
  EXPECT_EQ(
      InReport(WebsiteNotice),
      Cp866("\r\n     Последние версии программы и результаты тиражей "
            "украинских лотерей\r\n"
            "               смотрите на сайте \"" PROGNOZ_SITE_ADDRESS "\".\r\n"
            "              :-) \"Д Ж Е К - П О Т  и л и  С М Е Р Т Ь  "
            "!\" :-(\r\n"));
  EXPECT_EQ(InReport(CreditsLines),
            "\r\n    " PROGNOZ_IDENTIFICATION
            "\r\n                         " PROGNOZ_CONTACT "\r\n\r\n");
}

// All three records go to one console, so the line ends between them are checked too. Lines lose
// one leading space: the prompt has five in a file and four here.
TEST(ProgramLines, ConsoleRecordsLoseTheirFirstColumn) {
  MemoryChannel in;
  MemoryChannel out;
  TextUnit console(UnitKind::Console, "CON", in, out);
  RecordWriter::Write(console, BannerLines);
  RecordWriter::Write(console, InputCountsLines, 120, 15);
  RecordWriter::Write(console, StartPrompt);
  EXPECT_EQ(
      out.Bytes(),
      Cp866("\r\n    ПРОГРАММА ПРОВЕРКИ ПРОГНОЗА В ТИРАЖАХ ЛОТЕРЕЙ\r\n"
            "\r\n"
            "\r\n    Тиражей всего:  120"
            "\r\n    Комбинаций прогноза:   15"
            "\r\n"
            "\r\n    Введите N тиража с какого надо выполнить проверку:"));
  // The prompt has no line end after it, so the answer can be typed on the same line.
  EXPECT_TRUE(console.ConsoleLineOpen());
}

TEST(ProgramLines, PromptHasLatinNAndCyrillicElsewhere) {
  const std::string prompt = InReport(StartPrompt);
  // ASCII letters keep their byte in code page 866 and Cyrillic ones lie above 0x7F, so a Cyrillic
  // look-alike would not be found by this search.
  EXPECT_NE(prompt.find(" N "), std::string::npos);
  EXPECT_EQ(prompt, Cp866("\r\n     Введите N тиража с какого надо выполнить "
                          "проверку:\r\n"));
}

}  // namespace
}  // namespace prognoz
