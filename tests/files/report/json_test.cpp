// The JSON of the report, whole: the small 3-of-8 case, and a check the
// chance model does not apply to.
#include "files/report/json.h"

#include <gtest/gtest.h>

#include <string>

#include "files/report/report_case.h"

namespace prognoz {
namespace {

// The expected column can be worked by hand: three draws times two combinations make 6 pairs, and
// one pair has 0, 1, 2 or 3 hits with chance 10/56, 30/56, 15/56 and 1/56, so class 1 expects 6 *
// 30/56 = 3.214. The observed matches are the class counts weighted by hits, 1*0 + 3*1 + 2*2 = 7,
// against 6 * 9/8 = 6.75 by chance. Rows run from 4 because the input's draws carry their own row
// numbers.
TEST(ReportJson, SmallCaseWhole) {
  // Comparing the whole text also pins member order, indentation and number format, so a change to
  // any of these must be made here too. Figures have up to 12 significant digits with trailing
  // zeros dropped, p has six, and a whole value keeps one decimal, as in the average 0.0.
  EXPECT_EQ(
      ReportJson(tests::FiguresOf(tests::SmallReportInput())),
      "{\n"
      "  \"files\": {\"history\": \"Tyraji.txt\", \"forecast\": "
      "\"Prognoz.txt\"},\n"
      "  \"lottery\": {\"numbersPerDraw\": 3, \"numberRange\": 8},\n"
      "  \"range\": {\"fromRow\": 4, \"toRow\": 6, \"checkedDraws\": 3, "
      "\"firstDrawNumber\": 104, \"lastDrawNumber\": 106},\n"
      "  \"forecast\": {\"combinations\": 2, \"numbersPerCombination\": 3, "
      "\"comparedNumbers\": 3},\n"
      "  \"hitClasses\": [\n"
      "    {\"hits\": 0, \"observed\": 1, \"expected\": 1.07142857143},\n"
      "    {\"hits\": 1, \"observed\": 3, \"expected\": 3.21428571429},\n"
      "    {\"hits\": 2, \"observed\": 2, \"expected\": 1.60714285714},\n"
      "    {\"hits\": 3, \"observed\": 0, \"expected\": 0.107142857143}\n"
      "  ],\n"
      "  \"aboveTopClass\": 0,\n"
      "  \"matches\": {\"observed\": 7, \"expected\": 6.75, \"sd\": "
      "1.67705098312, \"z\": 0.1490711985, \"p\": 0.554767, \"pMethod\": "
      "\"exact\", \"chanceRange95\": [0.592592592593, 1.48148148148], "
      "\"chanceRangeMethod\": \"exact\"},\n"
      "  \"rareWins\": [],\n"
      "  \"verdict\": {\"p\": 0.554767, \"better\": false, \"decidedBy\": "
      "\"matches\", \"decidingHits\": null, \"pIsUpperBound\": false, "
      "\"pMethod\": \"exact\"},\n"
      "  \"topWinHits\": 2,\n"
      "  \"topWins\": [\n"
      "    {\"combination\": 1, \"numbers\": [1, 2, 3], \"drawNumber\": 104, "
      "\"hits\": 2},\n"
      "    {\"combination\": 2, \"numbers\": [3, 4, 5], \"drawNumber\": 105, "
      "\"hits\": 2}\n"
      "  ],\n"
      "  \"topWinCount\": 2,\n"
      "  \"containsCheckedDraw\": false,\n"
      "  \"hitClassSummary\": [\n"
      "    {\"hits\": 2, \"total\": 2, \"average\": 0.666666666667},\n"
      "    {\"hits\": 3, \"total\": 0, \"average\": 0.0}\n"
      "  ],\n"
      "  \"draws\": [\n"
      "    {\"row\": 4, \"drawNumber\": 104, \"classCounts\": [1, 0, 1, 0], "
      "\"aboveTopClass\": 0},\n"
      "    {\"row\": 5, \"drawNumber\": 105, \"classCounts\": [0, 1, 1, 0], "
      "\"aboveTopClass\": 0},\n"
      "    {\"row\": 6, \"drawNumber\": 106, \"classCounts\": [0, 2, 0, 0], "
      "\"aboveTopClass\": 0}\n"
      "  ],\n"
      "  \"combinations\": [\n"
      "    {\"row\": 1, \"numbers\": [1, 2, 3], \"matches\": 4, \"bestHits\": "
      "2, \"bestDrawNumbers\": [104]},\n"
      "    {\"row\": 2, \"numbers\": [3, 4, 5], \"matches\": 3, \"bestHits\": "
      "2, \"bestDrawNumbers\": [105]}\n"
      "  ],\n"
      "  \"numberFrequency\": [\n"
      "    {\"number\": 1, \"drawn\": 1},\n"
      "    {\"number\": 2, \"drawn\": 2},\n"
      "    {\"number\": 3, \"drawn\": 1},\n"
      "    {\"number\": 4, \"drawn\": 1},\n"
      "    {\"number\": 5, \"drawn\": 1},\n"
      "    {\"number\": 6, \"drawn\": 1},\n"
      "    {\"number\": 7, \"drawn\": 1},\n"
      "    {\"number\": 8, \"drawn\": 1}\n"
      "  ],\n"
      "  \"chanceModel\": {\"applies\": true, \"reason\": null}\n"
      "}\n");
}

// A 2-of-3 lottery with one draw that repeats a number, one combination,
// names that need escaping and no class above 1 but the top one.
ReportInput RepeatedNumberInput() {
  ReportInput input;
  // Quotes and backslashes must each come out with a backslash before them.
  input.historyName = "my \"old\" draws\\Tyraji.txt";
  // The tab must come out as the two characters \t, while the forward slash stays as it is.
  input.forecastName = "tab\there/Prognoz.txt";
  input.numbersPerDraw = 2;
  input.numberRange = 3;
  input.numbersPerCombination = 2;
  // Row 1, draw number 9. The repeated 1 is what rules out the chance model, and the reason text
  // names row, draw and number.
  input.draws = {{1, 9, {1, 1}}};
  // The combination's single 1 meets both 1s of the draw, so the pair has 2 hits and lands in the
  // top class although 2 was not drawn. For the same reason number 1 counts as drawn twice.
  input.combinations = {{1, {1, 2}}};
  return input;
}

// Without the chance model the observed counts are still given in full; only what rests on chance
// goes. The shape of what goes differs: each expected figure and each chance member of matches is
// null under its own key, the verdict is null as a whole, and rareWins is an empty list.
TEST(ReportJson, ExpectedFiguresAreNullWithoutTheChanceModel) {
  EXPECT_EQ(
      ReportJson(tests::FiguresOf(RepeatedNumberInput())),
      "{\n"
      "  \"files\": {\"history\": \"my \\\"old\\\" draws\\\\Tyraji.txt\", "
      "\"forecast\": \"tab\\there/Prognoz.txt\"},\n"
      "  \"lottery\": {\"numbersPerDraw\": 2, \"numberRange\": 3},\n"
      "  \"range\": {\"fromRow\": 1, \"toRow\": 1, \"checkedDraws\": 1, "
      "\"firstDrawNumber\": 9, \"lastDrawNumber\": 9},\n"
      "  \"forecast\": {\"combinations\": 1, \"numbersPerCombination\": 2, "
      "\"comparedNumbers\": 2},\n"
      "  \"hitClasses\": [\n"
      "    {\"hits\": 0, \"observed\": 0, \"expected\": null},\n"
      "    {\"hits\": 1, \"observed\": 0, \"expected\": null},\n"
      "    {\"hits\": 2, \"observed\": 1, \"expected\": null}\n"
      "  ],\n"
      "  \"aboveTopClass\": 0,\n"
      "  \"matches\": {\"observed\": 2, \"expected\": null, \"sd\": null, "
      "\"z\": null, \"p\": null, \"pMethod\": null, \"chanceRange95\": "
      "null, \"chanceRangeMethod\": null},\n"
      "  \"rareWins\": [],\n"
      "  \"verdict\": null,\n"
      "  \"topWinHits\": 2,\n"
      "  \"topWins\": [\n"
      "    {\"combination\": 1, \"numbers\": [1, 2], \"drawNumber\": 9, "
      "\"hits\": 2}\n"
      "  ],\n"
      "  \"topWinCount\": 1,\n"
      "  \"containsCheckedDraw\": true,\n"
      "  \"hitClassSummary\": [\n"
      "    {\"hits\": 2, \"total\": 1, \"average\": 1.0}\n"
      "  ],\n"
      "  \"draws\": [\n"
      "    {\"row\": 1, \"drawNumber\": 9, \"classCounts\": [0, 0, 1], "
      "\"aboveTopClass\": 0}\n"
      "  ],\n"
      "  \"combinations\": [\n"
      "    {\"row\": 1, \"numbers\": [1, 2], \"matches\": 2, \"bestHits\": 2, "
      "\"bestDrawNumbers\": [9]}\n"
      "  ],\n"
      "  \"numberFrequency\": [\n"
      "    {\"number\": 1, \"drawn\": 2},\n"
      "    {\"number\": 2, \"drawn\": 0},\n"
      "    {\"number\": 3, \"drawn\": 0}\n"
      "  ],\n"
      "  \"chanceModel\": {\"applies\": false, \"reason\": \"the draw in row 1 "
      "(draw 9) holds 1 twice\"}\n"
      "}\n");
}

// Three hits have chance 1/4060 = 0.000246 per draw, the chance of one 3-of-30 ticket, and the
// expected 0.00246 is ten times that. Two or more such draws out of ten come to about 45 / 4060^2,
// which gives the p of 2.7264e-06. The verdict's p is larger than this class's own and is marked
// as an upper bound.
TEST(ReportJson, RareWinsVerdictAndTopWinsOfAForecastHoldingItsDraws) {
  const std::string json =
      ReportJson(tests::FiguresOf(tests::HeldDrawsInput()));
  // The adjacent literals join into one string, so the loop runs once and the members from
  // rareWins to containsCheckedDraw must follow each other exactly in this order. The rest of the
  // JSON is left unchecked, and a failure prints all of it.
  for (const char* member :
       {"\n  \"rareWins\": [\n"
        "    {\"hits\": 3, \"draws\": 2, \"perDraw\": 0.000246305418719, "
        "\"method\": \"exact\", \"expected\": 0.00246305418719, \"p\": "
        "2.7264e-06}\n"
        "  ],\n"
        "  \"verdict\": {\"p\": 7.39017e-06, \"better\": true, "
        "\"decidedBy\": \"rareWins\", \"decidingHits\": 3, "
        "\"pIsUpperBound\": true, \"pMethod\": \"exact\"},\n"
        "  \"topWinHits\": 3,\n"
        "  \"topWins\": [\n"
        "    {\"combination\": 1, \"numbers\": [1, 2, 3], \"drawNumber\": 24, "
        "\"hits\": 3},\n"
        "    {\"combination\": 1, \"numbers\": [1, 2, 3], \"drawNumber\": 29, "
        "\"hits\": 3}\n"
        "  ],\n"
        "  \"topWinCount\": 2,\n"
        "  \"containsCheckedDraw\": true,\n"})
    EXPECT_NE(json.find(member), std::string::npos) << json;
}

// One input empties five lists at once, so a single JSON shows each of them as [] on the line of
// its key.
TEST(ReportJson, EmptyListsStayOnTheirLine) {
  ReportInput input = RepeatedNumberInput();
  input.numbersPerCombination = 1;  // top class 1: no summary
  // Without combinations there are no pairs either, which empties topWins along with the
  // combinations list.
  input.combinations.clear();
  input.draws.clear();
  // The frequency list has one entry for each number from 1 to the range, so a range of 0 leaves
  // none.
  input.numberRange = 0;
  const std::string json = ReportJson(tests::FiguresOf(input));
  // The leading line break and two spaces tie each search to a top-level member. That matters for
  // names also used deeper down, such as combinations inside the forecast object. The closing
  // comma and line break show that nothing else follows the brackets on that line.
  EXPECT_NE(json.find("\n  \"hitClassSummary\": [],\n"), std::string::npos);
  EXPECT_NE(json.find("\n  \"topWins\": [],\n"), std::string::npos);
  EXPECT_NE(json.find("\n  \"draws\": [],\n"), std::string::npos);
  EXPECT_NE(json.find("\n  \"combinations\": [],\n"), std::string::npos);
  EXPECT_NE(json.find("\n  \"numberFrequency\": [],\n"), std::string::npos);
}

}  // namespace
}  // namespace prognoz
