/*
 * Writes figures already counted by BuildReportFigures out as text in one pass, computing nothing
 * anew; without draws only the heading results.
 */
#include "files/report/csv.h"

#include "files/base/numbers.h"

namespace prognoz {

std::string ReportCsv(const ReportFigures& figures) {
  std::string csv = "draw";
  for (int h = 0; h <= figures.topClass; ++h) csv += ",hits" + IntegerText(h);
  if (figures.money) csv += ",won";
  csv += '\n';
  for (std::size_t d = 0; d < figures.draws.size(); ++d) {
    const DrawFigures& draw = figures.draws[d];
    csv += IntegerText(draw.drawNumber);
    // CountPairs gives each draw topClass + 1 counts, matching the heading; pairs above topClass
    // appear in no column.
    for (const std::int64_t count : draw.classCounts)
      csv += ',' + IntegerText(count);
    if (figures.money) {
      const DrawMoneyFigures& money = figures.money->draws[d];
      // Written even when the amount is unknown, so the row keeps its last field.
      csv += ',';
      // A draw none of whose prizes is known won what is not known.
      if (money.unknownPairs < figures.forecast.combinations ||
          figures.forecast.combinations == 0)
        csv += PlainAmountText(money.won);
    }
    csv += '\n';
  }
  return csv;
}

}  // namespace prognoz
