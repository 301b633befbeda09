// The report's check: the draws of the history from a row on against every
// combination of the forecast, counted by the check's own hit counter and
// gathered into the report's figures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "files/report/figures.h"

namespace prognoz {

struct DrawHistory;
struct ForecastSet;

// The two files' names as the report shows them.
struct ReportFileNames {
  std::string history;
  std::string forecast;
};

// What the report reads of the tables: one draw per row from `fromRow`
// (from 1) to the last, each with its first K numbers, and every
// combination with its first M numbers. No draw when `fromRow` is past the
// last row.
ReportInput ReportInputOf(const DrawHistory& history,
                          const ForecastSet& forecast, std::int32_t fromRow,
                          const ReportFileNames& names);

// The figures of the check from `fromRow` to the last row, counted by one
// HitCounter over the whole check, as prognoz counts them; with the money
// figures when `prizes` are given.
ReportFigures CheckForReport(const DrawHistory& history,
                             const ForecastSet& forecast, std::int32_t fromRow,
                             const ReportFileNames& names,
                             std::optional<ReportPrizes> prizes = std::nullopt);

}  // namespace prognoz
