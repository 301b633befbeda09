// The CSV of the report, whole.
#include "files/report/csv.h"

#include <gtest/gtest.h>

#include "files/report/report_case.h"

namespace prognoz {
namespace {

TEST(ReportCsv, OneRowPerCheckedDrawAfterTheHeading) {
  EXPECT_EQ(ReportCsv(tests::FiguresOf(tests::SmallReportInput())),
            "draw,hits0,hits1,hits2,hits3\n"
            "104,1,0,1,0\n"
            "105,0,1,1,0\n"
            "106,0,2,0,0\n");
}

TEST(ReportCsv, NegativeDrawNumbersAndNoDraws) {
  ReportInput input = tests::SmallReportInput();
  // With one number compared per combination the top class is 1, so hits2 and hits3 leave the
  // heading. Number 1 is in the draw and 3 is not: one pair in each class.
  input.numbersPerCombination = 1;
  input.draws.resize(1);
  input.draws[0].drawNumber = -5;
  EXPECT_EQ(ReportCsv(tests::FiguresOf(input)),
            "draw,hits0,hits1\n"
            "-5,1,1\n");
  // The heading follows the top class, so it stands without any draws.
  input.draws.clear();
  EXPECT_EQ(ReportCsv(tests::FiguresOf(input)), "draw,hits0,hits1\n");
}

}  // namespace
}  // namespace prognoz
