#include "files/report/csv.h"

#include "files/report/numbers.h"

namespace prognoz {

std::string ReportCsv(const ReportFigures& figures) {
  std::string csv = "draw";
  for (int h = 0; h <= figures.topClass; ++h) csv += ",hits" + IntegerText(h);
  csv += '\n';
  for (const DrawFigures& draw : figures.draws) {
    csv += IntegerText(draw.drawNumber);
    for (const std::int64_t count : draw.classCounts)
      csv += ',' + IntegerText(count);
    csv += '\n';
  }
  return csv;
}

}  // namespace prognoz
