// The report's JSON in every shape the figures take fits its schema,
// docs/report.schema.json, and the schema refuses what it must.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "files/base/prize_file.h"
#include "files/report/json.h"
#include "files/report/report_case.h"
#include "support/report_schema.h"

namespace prognoz {
namespace {

PrizeTable TableOf(const std::string& text) {
  PrizeTable table;
  EXPECT_TRUE(ReadPrizeFile("prizes.csv", text, MaxNumbers, table).Ok());
  return table;
}

std::string JsonOf(ReportInput input, const PrizeTable* table = nullptr) {
  if (table != nullptr)
    input.prizes = ReportPrizes{std::make_shared<const PrizeTable>(*table),
                                "prizes.csv", 100, ""};
  return ReportJson(tests::FiguresOf(input));
}

// The shapes: the small case, with a fixed table and a file of draws; a
// forecast holding its draws (a rare class decides); one ticket (the exact
// law of what chance pays); no draws; and no chance model.
std::vector<std::string> EveryShape() {
  static const PrizeTable fixed = TableOf("hits;prize\n0;1\n2;5,50\n3;100\n");
  static const PrizeTable draws =
      TableOf("draw;hits;prize\n104;2;5.50\n105;1;\n105;2;3\n");
  ReportInput oneTicket = tests::SmallReportInput();
  oneTicket.combinations.resize(1);
  ReportInput noDraws = tests::SmallReportInput();
  noDraws.draws.clear();
  ReportInput outside = tests::SmallReportInput();
  outside.combinations[1].numbers = {4, 4, 9};
  return {JsonOf(tests::SmallReportInput()),
          JsonOf(tests::SmallReportInput(), &fixed),
          JsonOf(tests::SmallReportInput(), &draws),
          JsonOf(tests::HeldDrawsInput(), &fixed),
          JsonOf(oneTicket, &fixed),
          JsonOf(noDraws),
          JsonOf(outside, &fixed)};
}

TEST(ReportSchema, EveryShapeOfTheJsonFits) {
  const tests::SchemaCheck check = tests::CheckReportJson(EveryShape());
  if (!check.available) GTEST_SKIP() << check.problems;
  EXPECT_EQ(check.problems, "");
}

TEST(ReportSchema, RefusesAJsonOfAnotherShape) {
  // decidedBy as a number, as it once was, and a member the schema does
  // not describe.
  std::string json = JsonOf(tests::HeldDrawsInput());
  const std::string decided = "\"decidedBy\": \"rareWins\"";
  ASSERT_NE(json.find(decided), std::string::npos);
  std::string numbered = json;
  numbered.replace(numbered.find(decided), decided.size(), "\"decidedBy\": 3");
  std::string extra = json;
  extra.replace(extra.find("\"topWinHits\""), 0, "\"bogus\": 1,\n  ");
  for (const std::string& wrong : {numbered, extra}) {
    const tests::SchemaCheck check = tests::CheckReportJson({wrong});
    if (!check.available) GTEST_SKIP() << check.problems;
    EXPECT_NE(check.problems, "");
  }
}

}  // namespace
}  // namespace prognoz
