// Expected bytes of end-to-end runs, built from plain records: the report as
// records with CR LF, the console as the console rule shows records that all
// start with a blank or are empty.
#pragma once

#include <string>
#include <vector>

namespace prognoz::tests {

using Records = std::vector<std::string>;

// Records as a text file holds them.
std::string ReportOf(const Records& records);

// Records as the console shows them, from the first of the run on: each
// record's first column dropped, each line end written before the next.
std::string ConsoleOf(const Records& records);

// What a complete run adds after its last console record.
std::string StopLines();

Records Join(std::initializer_list<Records> parts);

}  // namespace prognoz::tests
