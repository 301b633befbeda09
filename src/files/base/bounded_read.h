// An input read whole into memory within bounds on its size, its lines and
// the length of a line, so that no input, however large or endless (a
// pipe, /dev/zero), takes more memory or time than the bounds allow: the
// reading stops at the first byte past a bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "textio/byte_channel.h"

namespace prognoz {

struct ReadBounds {
  std::size_t maxBytes = 0;
  std::size_t maxLines = 0;
  std::size_t maxLineBytes = 0;  // without the line end
  // maxLineBytes holds only for an input whose start LinesAreBounded
  // (input_kind.h): JSON, a page or a binary file may have longer lines.
  bool lineBoundForTextOnly = false;
};

// How a bounded read ended. Lines end at LF, at CR LF and at a lone CR.
struct BoundedRead {
  enum class Fault {
    None,
    ReadFailed,    // the system failed a read
    OutOfMemory,   // no room for the input
    TooLarge,      // more than maxBytes
    TooManyLines,  // a line after the first maxLines
    LineTooLong    // a line of more than maxLineBytes
  };
  Fault fault = Fault::None;
  Status failedRead;     // for ReadFailed: how the system failed it
  std::size_t line = 0;  // for TooManyLines and LineTooLong: from 1
};

// Reads all of `channel` into `text`, which it replaces. `knownSize` is
// the size of a regular file, which is refused at once when over the
// bounds and given its room once; -1 when the size is known only once read.
BoundedRead ReadWithin(ByteChannel& channel, const ReadBounds& bounds,
                       std::int64_t knownSize, std::string& text);

}  // namespace prognoz
