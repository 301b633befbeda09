// The input of draws and forecast as the front end reads it: a read that
// fails, a bound passed and UTF-16 text are refusals with their reason and
// place, never a shorter input; a want of memory in a command is a refusal
// too.
#include <gtest/gtest.h>

#include <cerrno>
#include <new>
#include <string>

#include "files/command_io.h"
#include "files/import_command.h"
#include "support/failing_channel.h"
#include "textio/memory_channel.h"

namespace prognoz {
namespace {

// What one read gave, copied out of its Status so that a test can compare plain values.
struct Read {
  bool sound = false;
  std::string messages;
  std::string text;
};

// The bytes come from the channel; no file in.csv is opened here, the name only has to turn up at
// the head of the messages.
Read ReadFrom(ByteChannel& channel, const ReadBounds& bounds = InputBounds) {
  Read read;
  const Status outcome =
      ReadInputFrom(channel, -1, "in.csv", bounds, read.text);
  read.sound = outcome.Ok();
  read.messages = MessagesText(outcome);
  if (!read.sound) {
    // Checked here so that every refused read in these tests is held to the same kind of fault,
    // whatever its message.
    EXPECT_EQ(outcome.Kind(), Fault::FilesRefused);
  }
  return read;
}

// The whole of a literal, NUL bytes and all.
template <std::size_t Size>
std::string Bytes(const char (&literal)[Size]) {
  // Size counts the NUL the compiler puts after a literal, hence the 1 taken off: Bytes("1\0") is
  // two bytes. A string made from the pointer alone would stop at the first NUL and lose the rest
  // of a UTF-16 sample.
  return {literal, Size - 1};
}

Read ReadBytes(const std::string& bytes,
               const ReadBounds& bounds = InputBounds) {
  MemoryChannel channel(bytes, MemoryChannel::Mode::ReadOnly);
  return ReadFrom(channel, bounds);
}

// The failure comes from the platform's read, after ten draws: it is never
// taken for the end of the input.
TEST(InputText, AReadThatFailsIsARefusalWithItsReason) {
  // Ten whole lines, the last one ended, so nothing in the text itself shows that more was to
  // come; only the channel's error does.
  std::string tenDraws;
  for (int draw = 1; draw <= 10; ++draw) {
    tenDraws += std::to_string(draw) + " 1 2 3 4 5 6\n";
  }
  tests::FailingReadChannel channel(tenDraws, EIO);
  const Read read = ReadFrom(channel);
  EXPECT_FALSE(read.sound);
  EXPECT_EQ(read.messages, "in.csv: cannot be read: Input/output error\n");
}

TEST(InputText, AnInputPastABoundIsRefusedWhereItPassesIt) {
  constexpr std::size_t MiB = std::size_t{1} << 20;
  constexpr std::size_t KiB = std::size_t{1} << 10;
  const struct {
    const char* what;
    // In order: the most bytes, the most lines, the most bytes in one line. Each case passes one
    // bound and keeps within the other two. The 2 MiB + 1 blanks are a single line, so the line
    // bound is raised to 4 MiB there, or it could be the one to refuse.
    ReadBounds bounds;
    std::string bytes;
    std::string messages;
  } cases[] = {
      {"too large",
       {2 * MiB, 3, 4 * MiB},
       std::string(2 * MiB + 1, ' '),
       "in.csv: larger than 2 MiB, the most an input may be\n"},
      {"too many lines",
       {2 * MiB, 3, 2 * KiB},
       "1\n2\r\n3\r4\n",
       "in.csv:4: more than 3 lines, the most an input may have\n"},
      {"a line too long",
       {2 * MiB, 3, 2 * KiB},
       "1\n" + std::string(2 * KiB + 1, '5'),
       "in.csv:2: a line longer than 2 KiB, the most a line may be\n"},
  };
  for (const auto& c : cases) {
    const Read read = ReadBytes(c.bytes, c.bounds);
    EXPECT_FALSE(read.sound) << c.what;
    EXPECT_EQ(read.messages, c.messages) << c.what;
  }
}

TEST(InputText, Utf16AndUtf32TextAreRefusedByTheirNames) {
  const std::string utf16 =
      "in.csv: UTF-16 text: save it as UTF-8 or as the Windows code page\n";
  const std::string utf32 =
      "in.csv: UTF-32 text: save it as UTF-8 or as the Windows code page\n";
  // ASCII past the first KiB: its NUL bytes are not looked at.
  const std::string late = std::string(1024, '1') + Bytes("2\0;\0");
  const struct {
    const char* what;
    // The literals are split where a digit follows an escape, because the escape would take the
    // digit in: "\0" followed by 1 in one literal is the single byte 1, not a NUL and a digit. The
    // mark FF FE 00 00 of UTF-32 begins with the FF FE of UTF-16, so the longer one has to be
    // tried first. In the Cyrillic sample only two bytes of each four are NUL, where ASCII has
    // three.
    std::string bytes;
    std::string messages;  // empty: read
  } cases[] = {
      {"UTF-16 little-endian, with its byte order mark",
       Bytes("\xFF\xFE"
             "1\0;\0"),
       utf16},
      {"UTF-16 big-endian, with its byte order mark",
       Bytes("\xFE\xFF\0"
             "1\0;"),
       utf16},
      {"UTF-16 little-endian without a mark",
       Bytes("1\0;\0"
             "2\0\n\0"),
       utf16},
      {"UTF-16 big-endian without a mark",
       Bytes("\0"
             "1\0;\0"
             "2\0\n"),
       utf16},
      {"UTF-32 little-endian, with its byte order mark, not UTF-16",
       Bytes("\xFF\xFE\0\0"
             "1\0\0\0"),
       utf32},
      {"UTF-32 big-endian, with its byte order mark",
       Bytes("\0\0\xFE\xFF\0\0\0"
             "1"),
       utf32},
      {"UTF-32 little-endian without a mark",
       Bytes("1\0\0\0;\0\0\0"
             "2\0\0\0\n\0\0\0"),
       utf32},
      {"UTF-32 big-endian without a mark",
       Bytes("\0\0\0"
             "1\0\0\0;\0\0\0"
             "2\0\0\0\n"),
       utf32},
      {"UTF-32 of Cyrillic without a mark", Bytes("\x22\x04\0\0\x38\x04\0\0"),
       utf32},
      {"UTF-8 with its byte order mark",
       Bytes("\xEF\xBB\xBF"
             "1;2\n"),
       ""},
      {"a NUL here and there",
       Bytes("1\0;2\n3;\0"
             "4\n"),
       ""},
      {"NUL in every other byte only past the first KiB", late, ""},
      {"too short to tell", Bytes("1\0"), ""},
  };
  for (const auto& c : cases) {
    const Read read = ReadBytes(c.bytes);
    EXPECT_EQ(read.sound, c.messages.empty()) << c.what;
    EXPECT_EQ(read.messages, c.messages) << c.what;
    if (c.messages.empty()) {
      // The text comes back byte for byte: the UTF-8 byte order mark and the stray NULs are still
      // in it.
      EXPECT_EQ(read.text, c.bytes) << c.what;
    }
  }
}

TEST(InputText, AWantOfMemoryEndsTheCommandWithARefusal) {
  testing::internal::CaptureStderr();
  // The return type is spelled out because a body that only throws would be deduced as void, and a
  // command must give an exit status.
  const int status = RunWithinMemory("prognoz-files draws",
                                     []() -> int { throw std::bad_alloc(); });
  // Fetching the text also ends the capture, so this must come before anything else is meant to
  // reach the real error stream.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "prognoz-files draws: not enough memory; stopped, nothing more "
            "written\n");
  EXPECT_EQ(status, ExitRefused);
  // A command that does not run out of memory keeps its own exit status.
  EXPECT_EQ(RunWithinMemory("prognoz-files draws", [] { return ExitSound; }),
            ExitSound);
}

}  // namespace
}  // namespace prognoz
