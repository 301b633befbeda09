#include "textio/text_unit.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "textio/run_failure.h"
#include "textio/system_failures.h"

namespace prognoz {
namespace {

// Ctrl-Z and NUL: a run of them at the very end of a file is padding.
bool IsPadByte(char c) { return c == '\x1A' || c == '\0'; }

}  // namespace

TextUnit::TextUnit(UnitKind kind, std::string_view name, ByteChannel& input,
                   ByteChannel& output)
    : kind_(kind), name_(name), input_(input), output_(output) {}

void TextUnit::EndRecord(const char* record, std::size_t length) {
  if (kind_ == UnitKind::Console) {
    PresentOnConsole(record, length);
    return;
  }
  StartWriting();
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

void TextUnit::EndAreaRecords(std::size_t length, std::size_t count) {
  if (kind_ == UnitKind::Console) {
    PresentOnConsole(outBuffer_, length);
    return;
  }
  StartWriting();
  char* end = outBuffer_ + outLength_ + length;
  for (std::size_t n = 0; n < count; ++n, end += length + RecordEndLength) {
    std::memcpy(end, RecordEnd, RecordEndLength);
  }
  outLength_ += count * (length + RecordEndLength);
  if (outLength_ < FileBlockSize) return;
  // One whole block goes out; what lies past it starts the next one.
  const std::size_t rest = outLength_ - FileBlockSize;
  assert(rest <= MaxRecordLength + RecordEndLength);
  outLength_ = FileBlockSize;
  FlushFile();
  // At most a record and its end: always that many bytes, which the
  // buffer's room past the block holds, in a few stores rather than a call
  // for each of a report's tens of thousands of blocks.
  constexpr std::size_t MostRest = MaxRecordLength + RecordEndLength;
  static_assert(FileBlockSize >= MostRest &&
                MostRest <= sizeof outBuffer_ - FileBlockSize);
  std::memcpy(outBuffer_, outBuffer_ + FileBlockSize, MostRest);
  outLength_ = rest;
}

void TextUnit::StartWriting() {
  if (writingStarted_) return;
  writingStarted_ = true;
  const FailureNumber cut = WriteFailureOf(output_.CutAt(position_));
  if (cut != FailureNumber::None) FailWrite(cut);
}

FailureNumber TextUnit::Peek(char& byte) {
  // A unit being written has nothing left to read: the file ends at the cut.
  if (writingStarted_) return FailureNumber::EndOfFile;
  if (inNext_ == inLength_ && !inputEnded_) {
    if (const FailureNumber failure = Fill(); failure != FailureNumber::None)
      return failure;
  }
  if (kind_ == UnitKind::File && inNext_ < inLength_ &&
      IsPadByte(inBuffer_[inNext_]) && position_ >= ordinaryUntil_) {
    if (const FailureNumber failure = SettlePadRun();
        failure != FailureNumber::None)
      return failure;
  }
  if (inNext_ < inLength_) {
    byte = inBuffer_[inNext_];
    return FailureNumber::None;
  }
  if (inputLineOpen_) {
    byte = '\n';
    return FailureNumber::None;
  }
  return FailureNumber::EndOfFile;
}

void TextUnit::Take() {
  if (inNext_ < inLength_) {
    inputLineOpen_ = inBuffer_[inNext_] != '\n';
    ++inNext_;
    ++position_;
  } else {
    inputLineOpen_ = false;  // the supplied line end
  }
}

std::string_view TextUnit::BufferedRun(std::size_t most) const {
  if (writingStarted_ || plainEnd_ <= inNext_) return {};
  return {inBuffer_ + inNext_, std::min(most, plainEnd_ - inNext_)};
}

void TextUnit::FindPlainEnd() {
  plainEnd_ = inLength_;
  if (kind_ != UnitKind::File) return;
  for (std::size_t at = inNext_; at < inLength_; ++at) {
    const std::int64_t position =
        position_ + static_cast<std::int64_t>(at - inNext_);
    if (IsPadByte(inBuffer_[at]) && position >= ordinaryUntil_) {
      plainEnd_ = at;
      return;
    }
  }
}

void TextUnit::Skip(std::size_t count) {
  if (count == 0) return;
  inputLineOpen_ = inBuffer_[inNext_ + count - 1] != '\n';
  inNext_ += count;
  position_ += static_cast<std::int64_t>(count);
}

FailureNumber TextUnit::Fill() {
  const std::size_t block =
      kind_ == UnitKind::Console ? ConsoleBlockSize : FileBlockSize;
  std::size_t count = 0;
  const FailureNumber failure =
      ReadFailureOf(input_.Read(inBuffer_, block, count));
  inNext_ = 0;
  inLength_ = failure == FailureNumber::None ? count : 0;
  if (failure == FailureNumber::None && count == 0) inputEnded_ = true;
  FindPlainEnd();
  return failure;
}

// The byte at `position_` starts a run of pad bytes. Finds out whether the
// run reaches the end of the file (then the input ends where it starts) or
// another byte follows it (then its bytes are ordinary). Blocks past the
// buffer are read only to look for that byte; the file is then read again
// from the run's start, so memory stays one block whatever the run's length.
FailureNumber TextUnit::SettlePadRun() {
  std::size_t end = inNext_;
  while (end < inLength_ && IsPadByte(inBuffer_[end])) ++end;
  if (end < inLength_) {
    ordinaryUntil_ = position_ + static_cast<std::int64_t>(end - inNext_);
    FindPlainEnd();
    return FailureNumber::None;
  }
  const std::int64_t runStart = position_;
  std::int64_t scanned =
      position_ + static_cast<std::int64_t>(inLength_ - inNext_);
  for (;;) {
    std::size_t count = 0;
    const FailureNumber failure =
        ReadFailureOf(input_.Read(inBuffer_, FileBlockSize, count));
    if (failure != FailureNumber::None || count == 0) {
      inNext_ = inLength_ = plainEnd_ = 0;
      if (failure != FailureNumber::None) {
        // Read the run again next time.
        (void)input_.Seek(runStart);
        return failure;
      }
      inputEnded_ = true;  // a trailing run: not input
      return FailureNumber::None;
    }
    std::size_t at = 0;
    while (at < count && IsPadByte(inBuffer_[at])) ++at;
    if (at < count) {
      ordinaryUntil_ = scanned + static_cast<std::int64_t>(at);
      if (const FailureNumber sought = ReadFailureOf(input_.Seek(runStart));
          sought != FailureNumber::None) {
        inNext_ = inLength_ = plainEnd_ = 0;
        return sought;
      }
      return Fill();
    }
    scanned += static_cast<std::int64_t>(count);
  }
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
    const FailureNumber failure =
        WriteFailureOf(output_.Write(text, textLength));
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

FailureNumber TextUnit::WriteOutBuffer() {
  if (outLength_ == 0) return FailureNumber::None;
  const FailureNumber failure =
      WriteFailureOf(output_.Write(outBuffer_, outLength_));
  outLength_ = 0;  // what could not be written is not tried again
  return failure;
}

void TextUnit::FlushFile() {
  if (const FailureNumber failure = WriteOutBuffer();
      failure != FailureNumber::None)
    FailWrite(failure);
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

FailureNumber TextUnit::Close() {
  if (closed_) return FailureNumber::None;
  closed_ = true;
  if (kind_ == UnitKind::Console) {
    EndConsoleLine();
    return FailureNumber::None;
  }
  const FailureNumber failure =
      writingStarted_ ? WriteOutBuffer() : FailureNumber::None;
  output_.Close();
  return failure;
}

}  // namespace prognoz
