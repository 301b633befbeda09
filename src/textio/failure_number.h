// The failure numbers of the run: the number printed after "F" in a
// failure report. The system's failures come to them by the tables of
// textio/system_failures.h, a value the record reader cannot read by the
// reader itself; textio/io_failure.h holds the message of each.
#pragma once

namespace prognoz {

// The number printed after "F" in a failure report; None when all went well.
enum class FailureNumber : int {
  None = 0,
  OpenRefused = 6400,  // a refusal of another kind than the three below
  AccessDenied = 6414,
  FileNotFound = 6416,
  TooManyFiles = 6417,
  InvalidNumber = 6101,
  Overflow = 6100,
  SecondBaseMark = 6302,
  BaseOutOfRange = 6303,
  ReadError = 6500,
  EndOfFile = 6501,
  RepeatCountBelowOne = 6502,
  SecondRepeatCount = 6503,
  WrongKindOfValue = 6504,
  WriteDenied = 6421,
  DiskFull = 6422,
};

}  // namespace prognoz
