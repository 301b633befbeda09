/*
 * Works out where a record's fields stand once, for both the trap search and the caller, and turns
 * the tally of surplus records into one finding.
 */
#include "files/filecheck/record_traps.h"

#include <string>
#include <string_view>

#include "files/base/translation.h"
#include "files/filecheck/field_traps.h"

namespace prognoz {

RecordColumns CheckedRecords::FindTraps(int index, const FieldList& list,
                                        std::span<const std::int32_t> values) {
  const std::string_view record = Record(index);
  const RecordColumns columns =
      WalkRecordColumns(list, record, static_cast<int>(values.size()));
  FindColumnTraps(record, columns, values, {Name(), index + 1}, Messages());
  return columns;
}

void CheckedRecords::FindExtraRecords(const LineCounts& lines,
                                      std::int32_t announced) {
  // Passed twice below: first to choose between singular and plural, then as %1$d; `announced`
  // fills %2$d.
  const int extra = lines.extraRecords;
  if (extra == 0) return;
  // TRANSLATORS: "2 more records after the 40 the header announces;
  // prognoz does not read them".
  Messages().Add(
      Name(), lines.firstExtraLine, 0,
      PluralMessage("%1$d more record after the %2$d the header announces; "
                    "prognoz does not read it",
                    "%1$d more records after the %2$d the header announces; "
                    "prognoz does not read them",
                    extra, extra, announced));
}

}  // namespace prognoz
