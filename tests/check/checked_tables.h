// The tables a check works on, made together for the tests of the check.
#pragma once

#include <cstdint>

#include "check/check_draw_range.h"
#include "check/tables.h"
#include "input/tables.h"

namespace prognoz::tests {

struct CheckedTables {
  DrawHistory drawHistory;
  ForecastSet forecastSet;
  CheckTables check;
};

// CheckDrawRange over the tables of `tables`.
inline void CheckTablesFrom(TextUnit& console, TextUnit& report,
                            CheckedTables& tables, std::int32_t startRow) {
  CheckDrawRange(console, report, tables.drawHistory, tables.forecastSet,
                 tables.check, startRow);
}

}  // namespace prognoz::tests
