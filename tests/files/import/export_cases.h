// The cases of the import's table tests: an input, the command it is given
// to with its options, and the file written or the messages given; each
// run through the import as the command runs it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "files/base/refusal.h"
#include "files/import/draw_import.h"
#include "files/import/draw_table_import.h"
#include "files/import/forecast_import.h"
#include "files/import/table_import.h"

namespace prognoz::tests {

enum class ImportMode {
  DrawTable,
  ForecastTable,
  FreeFormDraws,
  FreeFormForecast
};

struct ExportCase {
  const char* what = "";
  std::string name = "in.csv";  // the input's, in messages
  std::string input;
  std::string file;      // the file written; empty when refused
  std::string messages;  // every message, in order
  TableImportOptions forecast;
  DrawTableOptions draws;
  ImportMode mode = ImportMode::DrawTable;
  DrawImportOptions freeForm;
  Fault status = Fault::None;
};

// A case of draws with a table; refused when `file` is empty.
ExportCase Draws(const char* what, DrawTableOptions options, std::string input,
                 std::string file, std::string messages = {});
// A case of draws with a table whose options are refused.
ExportCase WrongOptions(const char* what, DrawTableOptions options,
                        std::string input, std::string messages);
// A case of forecast with a table.
ExportCase Forecast(const char* what, TableImportOptions options,
                    std::string input, std::string file,
                    std::string messages = {});
// A case of draws of free-form text.
ExportCase FreeForm(const char* what, DrawImportOptions options,
                    std::string input, std::string file,
                    std::string messages = {});
// A case of forecast of free-form text.
ExportCase FreeFormForecast(const char* what, std::string input,
                            std::string file, std::string messages = {});
// `c` with the input named `name`.
ExportCase Named(std::string name, ExportCase c);

struct Imported {
  Fault status = Fault::FilesRefused;
  std::string file;
  std::string messages;
};

// Runs the import of `c`, with the options named as the command names them.
Imported Import(const ExportCase& c);

// Expects each case to give its status, its file and its messages.
void ExpectImports(std::span<const ExportCase> cases);

// Options of draws with `columns` and the range `range`.
DrawTableOptions Columns(std::vector<ColumnList> columns, int range);

// `options` changed by `change`.
template <class Change>
DrawTableOptions With(DrawTableOptions options, Change change) {
  change(options);
  return options;
}

}  // namespace prognoz::tests
