/*
 * Builds expected byte strings by joining records: ConsoleOf leaves the last record's line open,
 * and StopLines starts with the CR LF that ends it.
 */
#include "support/transcript.h"

namespace prognoz::tests {

std::string ReportOf(const Records& records) {
  std::string bytes;
  for (const std::string& record : records) bytes += record + "\r\n";
  return bytes;
}

std::string ConsoleOf(const Records& records) {
  std::string bytes;
  bool first = true;
  for (const std::string& record : records) {
    if (!first) bytes += "\r\n";
    first = false;
    // The check is needed: substr(1) throws std::out_of_range on an empty record.
    if (!record.empty()) bytes += record.substr(1);
  }
  return bytes;
}

std::string StopLines() { return "\r\nStop - Program terminated.\r\n\r\n"; }

Records Join(std::initializer_list<Records> parts) {
  Records all;
  for (const Records& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace prognoz::tests
