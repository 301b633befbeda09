// Facts shared by the record writer and reader.
#pragma once

#include <cstddef>

namespace prognoz {

// Text files are read and written through buffers of this size.
inline constexpr std::size_t FileBlockSize = 1024;
// The console is read a line at a time through a block of this size.
inline constexpr std::size_t ConsoleBlockSize = 132;
// The longest record a field list may produce.
inline constexpr std::size_t MaxRecordLength = 256;
// Bytes past a record's end in a unit's record area that the record writer
// may fill with scratch, so that it can fill blanks in whole chunks.
inline constexpr std::size_t RecordSlack = 16;
// Every record of a text file ends with CR LF.
inline constexpr char RecordEnd[] = "\r\n";
inline constexpr std::size_t RecordEndLength = 2;
// The console's name in failure reports.
inline constexpr char ConsoleName[] = "CON";

}  // namespace prognoz
