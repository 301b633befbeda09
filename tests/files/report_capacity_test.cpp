// The report at full capacity: random forecasts of 3000 combinations
// against 3000 random draws, written by the input generator from fixed
// seeds, are not shown to be better than chance, and their JSON fits the
// schema.
#include <gtest/gtest.h>

#include <string>

#include "support/json_value.h"
#include "support/program_runner.h"
#include "support/report_schema.h"
#include "tools/input_generator.h"

namespace prognoz {
namespace {

using tests::JsonValue;

struct CapacityCase {
  const char* lottery;
  tools::InputShape shape;
};

TEST(ReportCapacity, ARandomFullCapacityForecastIsNotShownToBeBetter) {
  const CapacityCase cases[] = {
      {"6 of 49", {6, 49, 3000, 1, 6, 3000, 649}},
      {"20 of 80, 20 numbers, 10 compared", {20, 80, 3000, 1, 20, 3000, 2080}},
  };
  for (const CapacityCase& c : cases) {
    SCOPED_TRACE(c.lottery);
    const tests::ScratchFolder folder;
    const tools::GeneratedInput input = tools::GenerateInput(c.shape);
    folder.Write("Tyraji.txt", input.history);
    folder.Write("Prognoz.txt", input.forecast);
    tests::RunOptions options;
    options.command = "env LC_ALL=C.UTF-8 " + tests::CompanionCommand() +
                      " report -q --json r.json --lang en";
    const tests::RunResult run = tests::RunProgramIn(folder, options);
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_NE(run.standardOutput.find(
                  "\nThe forecast was not shown to be better than chance: "
                  "luck alone may well do as much (p "),
              std::string::npos)
        << run.standardOutput;
    const std::string text = folder.Read("r.json");
    tests::ExpectFitsReportSchema({text});
    const JsonValue json = JsonValue::Parse(text);
    EXPECT_EQ(json["verdict"]["better"].Text(), "false");
    // Far too many totals to convolve: the saddlepoint, said so.
    EXPECT_EQ(json["matches"]["pMethod"].Text(), "saddlepoint");
  }
}

}  // namespace
}  // namespace prognoz
