#include "textio/text_unit.h"

#include <algorithm>
#include <cstring>

#include "textio/end_of_run.h"

namespace prognoz {

TextUnit::TextUnit(UnitKind kind, std::string_view name, ByteChannel& input,
                   ByteChannel& output)
    : kind_(kind), name_(name), input_(input), output_(output) {}

void TextUnit::EndRecord(const char* record, std::size_t length) {
  if (kind_ == UnitKind::Console) {
    PresentOnConsole(record, length);
    return;
  }
  if (!writingStarted_) {
    writingStarted_ = true;
    const FailureNumber cut = output_.CutAt(position_);
    if (cut != FailureNumber::None) FailWrite(cut);
  }
  // A record that leaves the block short of full is simply added to it;
  // only one that reaches the block's end goes the way that writes it out.
  if (length + RecordEndLength < FileBlockSize - outLength_) {
    std::memcpy(outBuffer_ + outLength_, record, length);
    std::memcpy(outBuffer_ + outLength_ + length, RecordEnd, RecordEndLength);
    outLength_ += length + RecordEndLength;
    return;
  }
  AppendToFile(record, length);
  AppendToFile(RecordEnd, RecordEndLength);
}

void TextUnit::PresentOnConsole(const char* record, std::size_t length) {
  // An empty record is shown as one blank; the first character only chooses
  // how the line starts and is not shown.
  const char control = length == 0 ? ' ' : record[0];
  const char* text = length == 0 ? record : record + 1;
  const std::size_t textLength = length == 0 ? 0 : length - 1;

  std::string_view start;
  switch (control) {
    case '0':
      start = consoleLineOpen_ ? "\r\n\r\n" : "\r\n";
      break;
    case '1':
      start = "\r\n\f\b \r";
      break;
    case '+':
      start = "\r";
      break;
    default:
      start = consoleLineOpen_ ? "\r\n" : "";
      break;
  }
  // The line start is written without a check; the text is checked.
  if (!start.empty()) (void)output_.Write(start.data(), start.size());
  consoleLineOpen_ = true;
  if (textLength > 0) {
    const FailureNumber failure = output_.Write(text, textLength);
    if (failure != FailureNumber::None) FailWrite(failure);
  }
}

void TextUnit::AppendToFile(const char* bytes, std::size_t length) {
  while (length > 0) {
    const std::size_t take = std::min(length, FileBlockSize - outLength_);
    std::memcpy(outBuffer_ + outLength_, bytes, take);
    outLength_ += take;
    bytes += take;
    length -= take;
    if (outLength_ == FileBlockSize) FlushFile();
  }
}

void TextUnit::FlushFile() {
  if (outLength_ == 0) return;
  const FailureNumber failure = output_.Write(outBuffer_, outLength_);
  outLength_ = 0;
  if (failure != FailureNumber::None) FailWrite(failure);
}

void TextUnit::FailWrite(FailureNumber number) {
  outLength_ = 0;  // what could not be written is not tried again at close
  FailRun(number, Statement::Write, name_);
}

void TextUnit::EndConsoleLine() {
  if (!consoleLineOpen_) return;
  (void)output_.Write(RecordEnd, RecordEndLength);
  consoleLineOpen_ = false;
}

void TextUnit::Close() {
  if (closed_) return;
  closed_ = true;
  if (kind_ == UnitKind::Console) {
    EndConsoleLine();
    return;
  }
  if (writingStarted_) FlushFile();
  output_.Close();
}

}  // namespace prognoz
