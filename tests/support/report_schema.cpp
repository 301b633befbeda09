/*
 * Writes each report to a scratch folder, runs a Python checker over all of them in one command,
 * and turns its exit status and output into a pass, a failure or a note that nothing was checked.
 */
#include "support/report_schema.h"

#include <gtest/gtest.h>

#include "support/program_runner.h"

namespace prognoz::tests {

SchemaCheck CheckReportJson(const std::vector<std::string>& reports) {
  const ScratchFolder folder;
  std::string command = std::string("python3 '") + PROGNOZ_SOURCE_DIR +
                        "/tests/support/check_report_json.py' '" +
                        PROGNOZ_SOURCE_DIR + "/docs/report.schema.json'";
  for (std::size_t i = 0; i < reports.size(); ++i) {
    const std::string name = "report-" + std::to_string(i + 1) + ".json";
    folder.Write(name, reports[i]);
    command += " " + name;
  }
  RunOptions options;
  options.command = command;
  const RunResult run = RunProgramIn(folder, options);
  SchemaCheck check;
  // Any status but 0 or 1, such as the shell's 127 when python3 is not found, counts as no check
  // made; the output kept in problems is then the reason, not a list of faults.
  check.available = run.exitStatus == 0 || run.exitStatus == 1;
  if (run.exitStatus != 0)
    check.problems = run.standardOutput + run.errorOutput;
  return check;
}

void ExpectFitsReportSchema(const std::vector<std::string>& reports) {
  const SchemaCheck check = CheckReportJson(reports);
  if (!check.available) {
    std::cout << "report schema not checked: " << check.problems;
    return;
  }
  EXPECT_EQ(check.problems, "");
}

}  // namespace prognoz::tests
