/*
 * Each function returns a fixed text, with CR LF line ends except in the free-form one.
 */
#include "support/sample_files.h"

namespace prognoz::tests {

std::string CleanHistory() {
  // The numbers take two columns each and may touch: "   1   31722304148" is draw 1 with 3 17 22
  // 30 41 48.
  return " 6 49   3\r\n"
         "   1   31722304148\r\n"
         "   2   5 911263347\r\n"
         "   3   1 2 3 4 5 6\r\n";
}

std::string CleanForecast() {
  return " 6  0   2\r\n"
         " 1  7 13 25 38 44\r\n"
         " 4 11 20 27 35 44\r\n";
}

std::string TwoDrawHistory() {
  return " 6 49   2\r\n"
         "   1   31722304148\r\n"
         "   2   5 911263347\r\n";
}

std::string FreeFormTwoDraws() {
  return "1;3;17;22;30;41;48\n2;5;9;11;26;33;47\n";
}

std::string ThreeCombinationForecast() {
  // The last header field is the number of lines that follow.
  return " 6  0   3\r\n"
         " 1  7 13 25 38 44\r\n"
         " 3 17 22 30 41 48\r\n"
         " 5  9 11 26 33 47\r\n";
}

std::string OldReport() { return "the report of an earlier run\r\n"; }

}  // namespace prognoz::tests
