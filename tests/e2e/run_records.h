// What the built program is expected to show and write: the records of the
// run's own lines, the transcripts of runs that end at known points, and
// the shape of a failure report.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/transcript.h"

namespace prognoz::tests {

Records BannerRecords();
// The lottery-type line's three records around `line`, given in UTF-8.
Records LotteryTypeRecords(const std::string& line);
Records InputCountsRecords(int draws, int combinations);
Records StartPromptRecords();
Records ResultFileNoticeRecords();
// The closing block as the report holds it, after the result-file notice.
Records ClosingBlockRecords();

// The check's records, each value placed in its columns as the layouts
// place it (asterisks when it does not fit).
Records CheckedRangeRecords(int rows, int firstDraw, int lastDraw);
// A draw's header and numbers, before its hit listing.
Records DrawRecords(int drawNumber, const std::vector<int>& numbers);
// The summary table: per row the draw number, then its counts of 2 to 6.
Records SummaryRecords(const std::vector<std::array<int, 6>>& rows);
// The totals and, given as its ten blanks and five fields, the averages.
Records TotalsRecords(int draws, int combinations,
                      const std::array<int, 5>& totals,
                      const std::string& averagesLine);

// Standard output of a run that ends after the banner: the end of the run
// ends the open console line.
std::string ConsoleAfterBanner();
// Standard output up to the operator's answer, whose read ends the line
// of the question.
std::string ConsoleUpToAnswer(int draws, int combinations);
// The notice that stands instead of the question and the check when the
// history holds no draw.
Records NoDrawsToCheckRecords();

// Standard output of a complete run whose check showed `check`.
std::string ConsoleOfCompleteRun(int draws, int combinations,
                                 const Records& check);
// Standard output of a complete run over an empty history: no question.
std::string ConsoleOfEmptyHistoryRun(int draws, int combinations);
// The report of a complete run, from its lottery-type line (UTF-8), with
// the check's report bytes in between.
std::string ReportOfCompleteRun(const std::string& lotteryLine,
                                const std::string& check);

// Whether `errorOutput` is exactly one failure report that begins with
// `head`, such as "F6416: OPEN(Tyraji.txt)": a line end, "run-time error ",
// the head, a line end, "- ", a one-line message and a line end.
::testing::AssertionResult IsFailureReport(const std::string& errorOutput,
                                           const std::string& head);

}  // namespace prognoz::tests
