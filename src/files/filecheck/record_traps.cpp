#include "files/filecheck/record_traps.h"

#include <string>
#include <string_view>

#include "files/base/translation.h"
#include "files/filecheck/field_traps.h"

namespace prognoz {
namespace {

bool IsBlankRecord(std::string_view record) {
  return record.find_first_not_of(" \t\r") == std::string_view::npos;
}

}  // namespace

RecordColumns CheckedRecords::FindTraps(int index, const FieldList& list,
                                        std::span<const std::int32_t> values) {
  const std::string_view record = Record(index);
  const RecordColumns columns =
      WalkRecordColumns(list, record, static_cast<int>(values.size()));
  FindColumnTraps(record, columns, values, {Name(), index + 1}, Messages());
  return columns;
}

void CheckedRecords::FindExtraRecords(int read, std::int32_t announced) {
  int extra = 0;
  int firstLine = 0;
  const auto& records = Records();
  for (std::size_t at = static_cast<std::size_t>(read); at < records.size();
       ++at) {
    if (IsBlankRecord(records[at])) continue;
    if (extra++ == 0) firstLine = static_cast<int>(at) + 1;
  }
  if (extra == 0) return;
  // TRANSLATORS: "2 more records after the 40 the header announces;
  // prognoz does not read them".
  Messages().Add(
      Name(), firstLine, 0,
      PluralMessage("%1$d more record after the %2$d the header announces; "
                    "prognoz does not read it",
                    "%1$d more records after the %2$d the header announces; "
                    "prognoz does not read them",
                    extra, extra, announced));
}

}  // namespace prognoz
