/*
 * Repeats prompt, free-form read and row test until the read fails or the row fits.
 */
#include "run/start_row_question.h"

#include "input/table_rows.h"
#include "run/program_lines.h"
#include "textio/record_reader.h"
#include "textio/record_writer.h"

namespace prognoz {

FailureNumber AskStartRow(TextUnit& console, std::int32_t lastRow,
                          std::int32_t& startRow) {
  for (;;) {
    RecordWriter::Write(console, StartPrompt);
    const FailureNumber failure =
        RecordReader::TryReadFreeForm(console, startRow);
    // Tested before the row: after a failed read startRow need not hold an answer, and asking
    // again at the input's end could go on forever.
    if (failure != FailureNumber::None) return failure;
    if (IsRowAmong(startRow, lastRow)) return FailureNumber::None;
    RecordWriter::Write(console, StartRowRefusedLine, lastRow);
  }
}

}  // namespace prognoz
