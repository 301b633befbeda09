// The report's JSON against its schema, docs/report.schema.json, checked
// by Python's jsonschema (Debian's python3-jsonschema), which CI installs.
#pragma once

#include <string>
#include <vector>

namespace prognoz::tests {

struct SchemaCheck {
  bool available = false;  // python3 and its jsonschema are there
  std::string problems;    // the faults found, "" for none
};

// Checks each text as a report's JSON.
SchemaCheck CheckReportJson(const std::vector<std::string>& reports);

// Fails the test when a report breaks the schema; says once why nothing
// was checked when jsonschema is missing.
void ExpectFitsReportSchema(const std::vector<std::string>& reports);

}  // namespace prognoz::tests
