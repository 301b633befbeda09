// What the built program is expected to show and write: the records of the
// run's own lines, the transcripts of runs that end at known points, and
// the shape of a failure report.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/transcript.h"

namespace prognoz::testing {

Records BannerRecords();
// The lottery-type line's three records around `line`, given in UTF-8.
Records LotteryTypeRecords(const std::string& line);
Records InputCountsRecords(int draws, int combinations);
Records StartPromptRecords();
Records ResultFileNoticeRecords();
// The closing block as the report holds it, after the result-file notice.
Records ClosingBlockRecords();

// Standard output of a run that ends after the banner: the end of the run
// ends the open console line.
std::string ConsoleAfterBanner();
// Standard output up to the operator's answer, whose read ends the line
// of the question.
std::string ConsoleUpToAnswer(int draws, int combinations);
// Standard output of a complete run.
std::string ConsoleOfCompleteRun(int draws, int combinations);
// The report of a complete run, from its lottery-type line (UTF-8).
std::string ReportOfCompleteRun(const std::string& lotteryLine);

// Whether `errorOutput` is exactly one failure report that begins with
// `head`, such as "F6416: OPEN(Tyraji.txt)": a line end, "run-time error ",
// the head, a line end, "- ", a one-line message and a line end.
::testing::AssertionResult IsFailureReport(const std::string& errorOutput,
                                           const std::string& head);

}  // namespace prognoz::testing
