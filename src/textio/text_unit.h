// TextUnit: a bound channel, the console or a text file, that records are
// written to and read from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "textio/byte_channel.h"
#include "textio/failure_number.h"
#include "textio/text_format.h"

namespace prognoz {

enum class UnitKind : std::uint8_t { Console, File };

class TextUnit {
 public:
  // A console unit reads `input` and writes `output`; a file unit reads and
  // writes the one channel it is given for both. The channels and the name
  // must outlive the unit.
  TextUnit(UnitKind kind, std::string_view name, ByteChannel& input,
           ByteChannel& output);
  TextUnit(const TextUnit&) = delete;
  TextUnit& operator=(const TextUnit&) = delete;

  // The unit's name in failure reports.
  std::string_view Name() const { return name_; }

  // Sends one finished record: to a file with CR LF after it, to the console
  // by the console rule. A failure raises RunFailure.
  void EndRecord(const char* record, std::size_t length);

  // Where a record writer builds the unit's next record, room for
  // MaxRecordLength bytes and RecordSlack more: inside a file's block
  // buffer, so that the record need not be copied. Valid until the next
  // record is sent or the unit is closed; one writer at a time.
  char* RecordArea() {
    return kind_ == UnitKind::File ? outBuffer_ + outLength_ : outBuffer_;
  }
  // How many records of `length` bytes, each followed by RecordEndLength
  // bytes for its end, fit one after another from RecordArea() on: for a
  // file what the block buffer has room for (at least one), else one.
  std::size_t AreaRecords(std::size_t length) const {
    if (kind_ != UnitKind::File) return 1;
    return (FileBlockSize + MaxRecordLength + RecordEndLength - outLength_) /
           (length + RecordEndLength);
  }
  // Sends the `count` (at most AreaRecords) records of `length` bytes built
  // from RecordArea() on, each followed by the bytes for its end, which the
  // unit fills in, as EndAreaRecord would one after the other.
  void EndAreaRecords(std::size_t length, std::size_t count);
  // Sends the `length` bytes at RecordArea() as one record, as EndRecord.
  void EndAreaRecord(std::size_t length) {
    // Most records of a file only join its block.
    if (kind_ == UnitKind::File && writingStarted_ &&
        outLength_ + length + RecordEndLength < FileBlockSize) {
      std::memcpy(outBuffer_ + outLength_ + length, RecordEnd, RecordEndLength);
      outLength_ += length + RecordEndLength;
      return;
    }
    EndAreaRecords(length, 1);
  }

  // Whether a console line has been shown whose line end is still owed.
  bool ConsoleLineOpen() const { return consoleLineOpen_; }
  // Writes the owed console line end, if any; the line is then closed.
  void EndConsoleLine();

  // The next input byte, left in place for Take; EndOfFile when the input
  // has none left. A last line without LF gets one supplied, and a file's
  // trailing run of Ctrl-Z and NUL bytes is not input. CR is a byte like any
  // other here; the reader gives it its meaning.
  FailureNumber Peek(char& byte);
  // Takes the byte that the last successful Peek showed.
  void Take();
  // The next input bytes, up to `most`, that Peek would show one by one
  // straight from the buffer; empty where Peek has more to do (a buffer to
  // fill, a pad byte to settle, the input's end). Taken with Skip.
  std::string_view BufferedRun(std::size_t most) const;
  // Takes the first `count` bytes of the last BufferedRun.
  void Skip(std::size_t count);

  // Closes the unit at the end of the run: a file writes out its buffer and
  // closes its channel, the console ends an open line. Returns the failure
  // of the write-out, if any; the channel is closed all the same. Closing
  // twice does nothing.
  FailureNumber Close();

 private:
  FailureNumber Fill();
  // Sets plainEnd_ for the buffer's bytes from inNext_ on.
  void FindPlainEnd();
  FailureNumber SettlePadRun();
  void PresentOnConsole(const char* record, std::size_t length);
  void AppendToFile(const char* bytes, std::size_t length);
  // The first write cuts the file where reading stopped.
  void StartWriting();
  // Writes the buffered records out and empties the buffer.
  FailureNumber WriteOutBuffer();
  void FlushFile();
  [[noreturn]] void FailWrite(FailureNumber number);

  UnitKind kind_;
  std::string_view name_;
  ByteChannel& input_;
  ByteChannel& output_;
  bool closed_ = false;
  // Console: a line has been shown and its line end not yet written.
  bool consoleLineOpen_ = false;
  // File: the first write has cut the file at `position_`.
  bool writingStarted_ = false;
  // File: bytes consumed by reading; a first write cuts the file here.
  std::int64_t position_ = 0;
  // Input read from the channel; inBuffer_[inNext_] is the next byte, for a
  // file the one at `position_`.
  char inBuffer_[FileBlockSize];
  std::size_t inNext_ = 0;
  std::size_t inLength_ = 0;
  // Where the bytes end that Peek shows straight from inBuffer_: at the
  // buffer's end or at a file's first pad byte not known to be ordinary.
  std::size_t plainEnd_ = 0;
  // The channel has no input left (for a file: beyond a trailing pad run).
  bool inputEnded_ = false;
  // The last byte taken was not LF, so an LF is owed at the end.
  bool inputLineOpen_ = false;
  // File: bytes before this offset are ordinary even if Ctrl-Z or NUL,
  // since a byte of another kind follows them.
  std::int64_t ordinaryUntil_ = 0;
  // File: records waiting to be written out, always less than a block
  // between calls, and room past them for a record and its end. Console:
  // the record area.
  char outBuffer_[FileBlockSize + MaxRecordLength + RecordSlack];
  std::size_t outLength_ = 0;
};

}  // namespace prognoz
