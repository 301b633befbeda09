// All working data of a run in one place, so that the run reserves it once:
// the input tables and the check's tables.
#pragma once

#include "check/tables.h"
#include "input/tables.h"

namespace prognoz {

struct WorkTables {
  DrawHistory drawHistory;
  ForecastSet forecastSet;
  CheckTables check;
};

}  // namespace prognoz
