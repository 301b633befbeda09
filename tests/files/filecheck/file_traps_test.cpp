// check on small fixtures: each finding once, each refusal of prognoz with
// its failure number, and a clean pair of files with none.
#include "files/filecheck/file_traps.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/sample_files.h"

namespace prognoz {
namespace {

using tests::CleanForecast;
using tests::CleanHistory;

// The texts are whole files with their line ends, and findings is the complete message text in the
// order expected, so a missing, extra or reordered message fails the case. The what text shows up
// just in a failed comparison.
struct CheckCase {
  const char* what;
  std::string history;
  std::string forecast;
  std::string findings;
};

// Runs the check under the fixed names Tyraji.txt and Prognoz.txt, which is why the expected
// messages start with them. A caller that also wants the record counts passes read; the table
// tests leave it null.
std::string Check(const std::string& history, const std::string& forecast,
                  RecordsRead* read = nullptr) {
  // The second member stays empty here, since both files count as bound; the test of a file that
  // cannot be bound puts its failure number there and leaves the text empty.
  const Status findings = CheckInputFiles(
      {"Tyraji.txt", {}, {}, history}, {"Prognoz.txt", {}, {}, forecast}, read);
  std::string text = MessagesText(findings);
  // Any finding refuses the files, and only a finding does.
  EXPECT_EQ(findings.Ok(), text.empty()) << text;
  return text;
}

// The second check cuts two characters from the forecast, which takes off exactly its closing CR
// LF; a fixture ending in LF alone would lose a digit too.
TEST(FileCheck, CleanFilesGiveNoFindings) {
  RecordsRead read;
  EXPECT_EQ(Check(CleanHistory(), CleanForecast(), &read), "");
  // Both counts follow from the shared fixtures, so adding a record to either one means changing
  // the number here.
  EXPECT_EQ(read.history, 4);
  EXPECT_EQ(read.forecast, 3);
  // Blank lines after the records, a last line without its line end and a
  // Ctrl-Z at the end are no findings either.
  EXPECT_EQ(Check(CleanHistory() + "\r\n  \r\n\x1a",
                  CleanForecast().substr(0, CleanForecast().size() - 2)),
            "");
}

TEST(FileCheck, ReportsEachSilentTrapWithItsPlace) {
  // Fields have fixed columns and a message names the column where the field starts, not its first
  // digit. The header has 1-2, 3-5 and 6-9. A draw has its number in 1-4 and six two-column fields
  // in 7-18, so the 50 ending the first case is at 17. A combination has 1-2, then three columns a
  // number, so its second 7 stands at 14 but is reported at 12. In "5 9 11 26" the 11 is split:
  // columns 11-12 give 1 and 13-14 give 1 again, hence the repeat, listed after the layout
  // findings.
  const CheckCase cases[] = {
      {"a drawn number outside the range",
       " 6 49   1\r\n"
       "   1   5 911263350\r\n",
       CleanForecast(), "Tyraji.txt:2:17: number 50 is outside 1..49\n"},
      {"a number repeated in a draw",
       " 6 49   1\r\n"
       "   1   5 911263311\r\n",
       CleanForecast(),
       "Tyraji.txt:2:17: number 11 repeats in the draw (first at column 11)\n"},
      {"a number repeated in a combination", CleanHistory(),
       " 6  0   1\r\n"
       " 1  7 13 25  7 44\r\n",
       "Prognoz.txt:2:12: number 7 repeats in the combination (first at "
       "column 3)\n"},
      {"a forecast beyond the history's range", CleanHistory(),
       " 6  0   1\r\n"
       " 1  7 13 25 38 50\r\n",
       "Prognoz.txt:2:15: number 50 is outside 1..49, the history's number "
       "range\n"},
      {"a blank between the digits of a field",
       " 6 49   1\r\n"
       "1 23   31722304148\r\n",
       CleanForecast(),
       "Tyraji.txt:2:1: blank between digits in columns 1-4; prognoz reads "
       "123\n"},
      {"numbers set one blank apart",
       " 6 49   1\r\n"
       "   1   5 9 11 26 33 47\r\n",
       CleanForecast(),
       "Tyraji.txt:2:12: \"11\" in columns 12-13 runs across the field end "
       "after column 12; prognoz reads it in parts\n"
       "Tyraji.txt:2:19: text after column 18, the last column read; prognoz "
       "ignores it\n"
       "Tyraji.txt:2:13: number 1 repeats in the draw (first at column 11)\n"},
      {"text after the last field read",
       " 6 49   1   6 of 49\r\n"
       "   1   31722304148 (May)\r\n",
       CleanForecast(),
       "Tyraji.txt:1:13: text after column 9, the last column read; prognoz "
       "ignores it\n"
       "Tyraji.txt:2:20: text after column 18, the last column read; prognoz "
       "ignores it\n"},
      {"more records than the header announces",
       " 6 49   2\r\n"
       "   1   31722304148\r\n"
       "   2   5 911263347\r\n"
       "\r\n"
       "   3   1 2 3 4 5 6\r\n"
       "   4   1 2 3 4 5 6\r\n",
       CleanForecast(),
       "Tyraji.txt:5: 2 more records after the 2 the header announces; "
       "prognoz does not read them\n"},
      {"draw numbers that do not increase",
       " 6 49   3\r\n"
       "   1   31722304148\r\n"
       "   3   5 911263347\r\n"
       "   2   1 2 3 4 5 6\r\n",
       CleanForecast(),
       "Tyraji.txt:4:1: draw number 2 does not increase (line 3 has 3)\n"},
      {"a header that leaves nothing to read", CleanHistory(), " 0  0  -1\r\n",
       "Prognoz.txt:1:1: numbers per combination 0 is below 1; prognoz reads "
       "no numbers of a combination\n"
       "Prognoz.txt:1:6: combination count -1 is below 0; prognoz reads no "
       "combination records\n"},
  };
  // The whole text is compared, so a case also proves that its trap sets off no second message
  // beyond those listed.
  for (const CheckCase& c : cases) {
    EXPECT_EQ(Check(c.history, c.forecast), c.findings) << c.what;
  }
}

TEST(FileCheck, FilesPrognozRefusesAreReportedWithItsFailure) {
  const CheckCase cases[] = {
      {"a letter in a field",
       " 6 49   2\r\n"
       "   1   31722304148\r\n"
       "   2   5 x11263347\r\n",
       CleanForecast(),
       "Tyraji.txt:3:9: prognoz refuses the file: run-time error F6101, "
       "invalid integer\n"},
      {"a letter in the unused header field", CleanHistory(), " 6  a   2\r\n",
       "Prognoz.txt:1:3: prognoz refuses the file: run-time error F6101, "
       "invalid integer\n"},
      {"fewer records than announced",
       " 6 49   4\r\n"
       "   1   31722304148\r\n"
       "   2   5 911263347\r\n",
       CleanForecast(),
       "Tyraji.txt:4: prognoz refuses the file: run-time error F6501, end of "
       "file reached; the header announces 4 draw records, the file holds "
       "2\n"},
      {"an empty file", "", CleanForecast(),
       "Tyraji.txt:1: prognoz refuses the file: run-time error F6501, end of "
       "file reached\n"},
      {"more draws than prognoz holds",
       " 6 493001\r\n"
       "   1   31722304148\r\n",
       CleanForecast(),
       "Tyraji.txt:1:6: prognoz refuses the file: it announces 3001 draws, "
       "but at most 3000 can be held\n"},
      {"more numbers per combination than prognoz holds", CleanHistory(),
       "21  0   1\r\n"
       " 1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21\r\n",
       "Prognoz.txt:1:1: prognoz refuses the file: it announces 21 numbers "
       "per combination, but at most 20 can be held\n"},
  };
  for (const CheckCase& c : cases) {
    EXPECT_EQ(Check(c.history, c.forecast), c.findings) << c.what;
  }
}

TEST(FileCheck, AFileThatCannotBeBoundIsReportedWithItsFailure) {
  RecordsRead read;
  // The failure number replaces the text of the history; the forecast beside it is still sound.
  const Status findings =
      CheckInputFiles({"Tyraji.txt", FailureNumber::FileNotFound, {}, {}},
                      {"Prognoz.txt", {}, {}, CleanForecast()}, &read);
  EXPECT_EQ(MessagesText(findings),
            "Tyraji.txt: prognoz refuses the file: run-time error F6416, file "
            "not found\n");
  // One unusable file does not stop the other from being read, so the forecast keeps its 3
  // records.
  EXPECT_EQ(read.history, 0);
  EXPECT_EQ(read.forecast, 3);
}

// prognoz ends a record only at LF: a CR without one joins two lines into
// one record.
TEST(FileCheck, ReportsACarriageReturnWithoutALineFeedWithItsPlace) {
  const CheckCase cases[] = {
      {"a lone CR between two draws",
       " 6 49   2\r\n   1   31722304148\r   2   5 911263347\r\n",
       CleanForecast(),
       "Tyraji.txt:2:23: text after column 18, the last column read; prognoz "
       "ignores it\n"
       "Tyraji.txt:3: prognoz refuses the file: run-time error F6501, end of "
       "file reached; the header announces 2 draw records, the file holds 1\n"
       "Tyraji.txt:2:19: a carriage return (CR) without a line feed (LF) "
       "after it: prognoz ends a record only at LF and reads what follows as "
       "part of this record\n"},
      {"every line ended by a lone CR, counted once",
       " 6 49   2\r   1   31722304148\r   2   5 911263347\r", CleanForecast(),
       "Tyraji.txt:1:14: text after column 9, the last column read; prognoz "
       "ignores it\n"
       "Tyraji.txt:2: prognoz refuses the file: run-time error F6501, end of "
       "file reached; the header announces 2 draw records, the file holds 0\n"
       "Tyraji.txt:1:10: a carriage return (CR) without a line feed (LF) "
       "after it: prognoz ends a record only at LF and reads what follows as "
       "part of this record; 2 more in the file\n"},
      {"a CR before a CR LF in the forecast", CleanHistory(),
       " 6  0   1\r\n 1  7 13 25 38 44\r\r\n",
       "Prognoz.txt:2:18: a carriage return (CR) without a line feed (LF) "
       "after it: prognoz ends a record only at LF and reads what follows as "
       "part of this record\n"},
  };
  for (const CheckCase& c : cases) {
    EXPECT_EQ(Check(c.history, c.forecast), c.findings) << c.what;
  }
}

// prognoz would wait on a FIFO for ever, or read a device without end: it
// is named and not read.
TEST(FileCheck, AFifoOrADeviceIsNamedAndNotRead) {
  // These findings have no line or column, because they concern the file itself and not its
  // content.
  const struct {
    platform::FileKind kind;
    const char* findings;
  } cases[] = {
      {platform::FileKind::Fifo,
       "Tyraji.txt: is a FIFO, not a file: prognoz would wait on it until "
       "something writes it; it is not read\n"},
      {platform::FileKind::Device,
       "Tyraji.txt: is a device, not a file: prognoz would read what it "
       "gives, without end; it is not read\n"},
      {platform::FileKind::Socket,
       "Tyraji.txt: is a socket, not a file; it is not read\n"},
  };
  for (const auto& c : cases) {
    RecordsRead read;
    // The text is empty, which for an ordinary file would give F6501 as in the empty-file case.
    // Getting the kind's message alone shows that the kind is looked at before the text.
    const Status findings =
        CheckInputFiles({"Tyraji.txt", {}, {}, {}, c.kind},
                        {"Prognoz.txt", {}, {}, CleanForecast()}, &read);
    EXPECT_EQ(MessagesText(findings), c.findings);
    EXPECT_EQ(read.history, 0);
    EXPECT_EQ(read.forecast, 3);
  }
}

// A history of `count` draws of 1..6 numbered from `firstNumber`.
std::string HistoryOf(int count, int firstNumber) {
  char header[16];
  // The width of 4 keeps the count in columns 6-9. With at most four digits the line takes 11
  // characters and its closing null, within the 16 of the buffer.
  std::snprintf(header, sizeof header, " 6 49%4d\r\n", count);
  std::string text = header;
  for (int row = 0; row < count; ++row) {
    char record[32];
    // The number fills columns 1-4 and the six numbers end in columns 8 to 18, one in each
    // two-column field. That makes 20 characters with the CR LF, so a cut of the text at a fixed
    // length can be counted out.
    std::snprintf(record, sizeof record, "%4d   1 2 3 4 5 6\r\n",
                  firstNumber + row);
    text += record;
  }
  return text;
}

TEST(FileCheck, NotesWhatTheReportShowsAsAsterisksAndGaps) {
  struct Case {
    const char* what;
    std::string history;
    std::string notes;
  };
  const std::string gapped =
      " 6 49   4\r\n"
      "   1   1 2 3 4 5 6\r\n"
      "   2   1 2 3 4 5 6\r\n"
      "   5   1 2 3 4 5 6\r\n"
      "   7   1 2 3 4 5 6\r\n";
  const Case cases[] = {
      {"999 draws numbered up to 999", HistoryOf(999, 1), ""},
      {"1000 draws", HistoryOf(1000, 1),
       "Tyraji.txt:1:6: note: 1000 draw records: Rezult.txt has three columns "
       "for the number of draws checked and shows *** there when more than "
       "999 are checked (from a row before 2)\n"
       "Tyraji.txt:1001:1: note: 1 draw number is above 999, the first on "
       "this line: the line of the checked range in Rezult.txt (\"С N ... до "
       "N ...\") has three columns for the first and the last draw number "
       "checked and shows *** for such a number\n"},
      {"draw numbers above 999", HistoryOf(3, 999),
       "Tyraji.txt:3:1: note: 2 draw numbers are above 999, the first on "
       "this line: the line of the checked range in Rezult.txt (\"С N ... до "
       "N ...\") has three columns for the first and the last draw number "
       "checked and shows *** for such a number\n"},
      {"a history prognoz refuses gets no notes",
       HistoryOf(3, 999).substr(0, 30), ""},
      {"gaps in the draw numbers", gapped,
       "Tyraji.txt:4:1: note: draws 3–4 are missing, between 2 and 5\n"
       "Tyraji.txt:5:1: note: draw 6 is missing, between 5 and 7\n"},
      {"a draw number that falls is a finding, no gap",
       " 6 49   3\r\n"
       "   5   1 2 3 4 5 6\r\n"
       "   6   1 2 3 4 5 6\r\n"
       "   1   1 2 3 4 5 6\r\n",
       ""},
  };
  for (const Case& c : cases) {
    // A list for each case keeps the notes of one from showing up in the next. The findings are
    // dropped, since other tests compare them.
    MessageList notes;
    (void)CheckInputFiles({"Tyraji.txt", {}, {}, c.history},
                          {"Prognoz.txt", {}, {}, CleanForecast()}, nullptr,
                          &notes);
    EXPECT_EQ(notes.Text(), c.notes) << c.what;
  }
}

}  // namespace
}  // namespace prognoz
