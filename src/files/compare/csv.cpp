/*
 * Writes the comparison's forecasts as one CSV text, a fixed heading and then a row per forecast,
 * with names and files passed through quoting and numbers written bare.
 */
#include "files/compare/csv.h"

#include "files/base/escape.h"
#include "files/base/numbers.h"

namespace prognoz {
namespace {

// A text field, quoted where it must be.
std::string Field(const std::string& text) {
  // The marks searched for are ASCII, so going byte by byte cannot split or mistake a longer UTF-8
  // character.
  std::string utf8 = WellFormedUtf8(text);
  if (utf8.find_first_of(",\"\r\n") == std::string::npos) return utf8;
  std::string quoted = "\"";
  for (const char c : utf8) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::string ComparisonCsv(const ComparisonFigures& figures) {
  std::string csv =
      "name,file,fromDraw,combinations,numbersPerCombination,checkedDraws,"
      "observed,expected,p,adjustedP,better\n";
  for (const ComparedForecast& forecast : figures.forecasts) {
    csv += Field(forecast.name) + "," + Field(forecast.fileName) + "," +
           IntegerText(forecast.firstDrawNumber) + "," +
           IntegerText(forecast.combinations) + "," +
           IntegerText(forecast.numbersPerCombination) + "," +
           IntegerText(forecast.checkedDraws) + "," +
           IntegerText(forecast.observed) + ",";
    if (forecast.tests) {
      // The adjusted p takes its digits from the method behind the raw p, being a multiple of such
      // values.
      const int digits = forecast.tests->verdict.method == TailMethod::Exact
                             ? ChanceDigits
                             : ApproximateDigits;
      csv += RealText(forecast.tests->matches.expected) + "," +
             RealText(forecast.tests->verdict.p, digits) + "," +
             RealText(forecast.adjustedP, digits) + "," +
             (forecast.Better() ? "true" : "false");
    } else {
      // Three commas leave the last four columns empty, so the row still has 11 fields like the
      // heading.
      csv += ",,,";
    }
    csv += "\n";
  }
  return csv;
}

}  // namespace prognoz
