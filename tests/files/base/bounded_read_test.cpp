// Reading an input within bounds: the whole input when it keeps to them,
// else the first bound passed, where it is passed, whatever pieces the
// reads hand out; a failed read with the system's code.
#include "files/base/bounded_read.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "support/failing_channel.h"
#include "textio/memory_channel.h"

namespace prognoz {
namespace {

constexpr ReadBounds Small{.maxBytes = 20, .maxLines = 3, .maxLineBytes = 5};

using Fault = BoundedRead::Fault;

struct BoundsCase {
  const char* what;
  std::string input;
  Fault fault;
  std::size_t line;
};

// Reads `c.input` handed out in pieces of up to `chunk` bytes (0: whole).
void ExpectRead(const BoundsCase& c, std::size_t chunk,
                const ReadBounds& bounds = Small) {
  SCOPED_TRACE(std::string(c.what) + ", chunk " + std::to_string(chunk));
  MemoryChannel channel(c.input, MemoryChannel::Mode::ReadOnly);
  channel.HandOutInChunks(chunk);
  std::string text = "left from before";
  const BoundedRead read = ReadWithin(channel, bounds, -1, text);
  EXPECT_EQ(read.fault, c.fault);
  EXPECT_EQ(read.line, c.line);
  if (c.fault == Fault::None) {
    EXPECT_EQ(text, c.input);
  }
}

TEST(BoundedRead, ReadsAnInputWithinItsBoundsWhole) {
  const BoundsCase cases[] = {
      {"within every bound", "12345\n1\r\n2\r", Fault::None, 0},
      {"three lines and an empty end", "1\n2\n3\n", Fault::None, 0},
      {"the most bytes", "12345\r\n12345\r\n12345\r", Fault::None, 0},
      {"a byte too many", "12345\r\n12345\r\n12345\r\n", Fault::TooLarge, 0},
      {"a fourth line", "1\n2\n3\n4", Fault::TooManyLines, 4},
      {"a fourth line, empty", "1\n2\n3\n\n", Fault::TooManyLines, 4},
      {"a fourth line after lone CRs", "1\r2\r3\r4", Fault::TooManyLines, 4},
      {"CR LF ends one line", "1\r\n2\r\n3\r\n", Fault::None, 0},
      {"a long line", "1\n123456\n", Fault::LineTooLong, 2},
      {"a line as long as may be", "12345\n", Fault::None, 0},
  };
  for (const BoundsCase& c : cases) {
    // Every piece size, so that a CR LF split between two reads counts once.
    for (const std::size_t chunk : {0U, 1U, 2U, 3U}) ExpectRead(c, chunk);
  }
}

// With the line bound for text only, JSON, a page and a binary file may
// have lines of any length (within the other bounds), wherever the start
// that tells them apart ends among the reads; text may not.
TEST(BoundedRead, TheLineBoundOfTextLetsJsonPagesAndBinaryFilesBe) {
  ReadBounds bounds = Small;
  bounds.maxBytes = 2000;
  bounds.lineBoundForTextOnly = true;
  const std::string longLine(1500, '1');
  const BoundsCase cases[] = {
      {"JSON on one line", " \r\n[" + longLine + "]", Fault::None, 0},
      {"an object", "\xEF\xBB\xBF{" + longLine + "}", Fault::None, 0},
      {"a page", "<html>" + longLine, Fault::None, 0},
      {"a ZIP", "PK\x03\x04" + longLine, Fault::None, 0},
      {"text", "1\n" + longLine, Fault::LineTooLong, 2},
      {"text that looks like a tag", "<" + longLine, Fault::LineTooLong, 1},
      {"JSON with too many lines", "[\n1\n2\n" + longLine, Fault::TooManyLines,
       4},
  };
  for (const BoundsCase& c : cases) {
    for (const std::size_t chunk : {0U, 1U, 7U}) ExpectRead(c, chunk, bounds);
  }
  bounds.lineBoundForTextOnly = false;
  MemoryChannel channel("[" + longLine + "]", MemoryChannel::Mode::ReadOnly);
  std::string text;
  EXPECT_EQ(ReadWithin(channel, bounds, -1, text).fault, Fault::LineTooLong);
}

TEST(BoundedRead, RefusesAFileKnownToBeTooLargeWithoutReadingIt) {
  MemoryChannel channel("123", MemoryChannel::Mode::ReadOnly);
  std::string text;
  EXPECT_EQ(ReadWithin(channel, Small, 21, text).fault, Fault::TooLarge);
  EXPECT_EQ(channel.Reads(), 0);
  EXPECT_EQ(ReadWithin(channel, Small, 3, text).fault, Fault::None);
  EXPECT_EQ(text, "123");
}

TEST(BoundedRead, AFailedReadIsNoEndOfTheInput) {
  tests::FailingReadChannel channel("1", EIO);
  std::string text;
  const BoundedRead read = ReadWithin(channel, Small, -1, text);
  EXPECT_EQ(read.fault, Fault::ReadFailed);
  EXPECT_EQ(read.failedRead.SystemError(), EIO);
}

}  // namespace
}  // namespace prognoz
