#include "files/base/bounded_read.h"

#include <algorithm>
#include <new>
#include <string_view>
#include <utility>

#include "files/base/input_kind.h"

namespace prognoz {
namespace {

// Bytes asked of the system at once.
constexpr std::size_t ReadBlockSize = std::size_t{64} * 1024;
// The room first made for an input of unknown size; it doubles as needed.
constexpr std::size_t FirstRoom = std::size_t{1} << 20;

// The start of an input looked at to tell whether its lines are bounded.
constexpr std::size_t KindSample = 1024;

// Counts lines and their lengths across the blocks of an input.
class LineCounter {
 public:
  explicit LineCounter(const ReadBounds& bounds) : bounds_(bounds) {}

  // Takes bytes[at..size), moving `at` past each; a fault when one of them
  // passes a bound, `at` then past the byte that passed it.
  BoundedRead::Fault Take(const char* bytes, std::size_t size,
                          std::size_t& at) {
    for (; at < size; ++at) {
      const char c = bytes[at];
      if (c == '\n' && afterCarriageReturn_) {
        afterCarriageReturn_ = false;  // the LF of CR LF: the line has ended
        continue;
      }
      afterCarriageReturn_ = c == '\r';
      if (line_ > bounds_.maxLines) return BoundedRead::Fault::TooManyLines;
      if (c == '\n' || c == '\r') {
        ++line_;
        length_ = 0;
      } else if (++length_ > bounds_.maxLineBytes && lineBound_) {
        ++at;
        return BoundedRead::Fault::LineTooLong;
      }
    }
    return BoundedRead::Fault::None;
  }

  // Lets lines be of any length from now on.
  void LiftLineBound() { lineBound_ = false; }

  // The line the bytes taken end in, from 1.
  std::size_t Line() const { return line_; }

 private:
  const ReadBounds& bounds_;
  std::size_t line_ = 1;
  std::size_t length_ = 0;            // bytes of the line so far
  bool afterCarriageReturn_ = false;  // the last byte was CR
  bool lineBound_ = true;             // maxLineBytes holds
};

// Whether an input whose bytes so far are `text` and then `block` is text
// whose lines are bounded.
bool LinesBounded(const std::string& text, std::string_view block) {
  if (text.size() >= KindSample) return LinesAreBounded(text);
  std::string start = text;
  start.append(block.substr(0, KindSample - text.size()));
  return LinesAreBounded(start);
}

}  // namespace

BoundedRead ReadWithin(ByteChannel& channel, const ReadBounds& bounds,
                       std::int64_t knownSize, std::string& text) {
  text.clear();
  if (knownSize >= 0 &&
      static_cast<std::uint64_t>(knownSize) > bounds.maxBytes) {
    return {BoundedRead::Fault::TooLarge, {}, 0};
  }
  LineCounter lines(bounds);
  try {
    // A regular file gets its room once; other input room in steps, each
    // twice the last, so the text is moved a few times at most.
    text.reserve(knownSize >= 0 ? static_cast<std::size_t>(knownSize) + 1
                                : std::min(FirstRoom, bounds.maxBytes + 1));
    char block[ReadBlockSize];
    for (;;) {
      const std::size_t wanted =
          std::min(sizeof block, bounds.maxBytes + 1 - text.size());
      std::size_t count = 0;
      if (Status read = channel.Read(block, wanted, count); !read.Ok()) {
        return {BoundedRead::Fault::ReadFailed, std::move(read), 0};
      }
      if (count == 0) return {};
      if (text.size() + count > bounds.maxBytes) {
        return {BoundedRead::Fault::TooLarge, {}, 0};
      }
      std::size_t at = 0;
      BoundedRead::Fault fault = lines.Take(block, count, at);
      if (fault == BoundedRead::Fault::LineTooLong &&
          bounds.lineBoundForTextOnly &&
          !LinesBounded(text, std::string_view(block, count))) {
        lines.LiftLineBound();
        fault = lines.Take(block, count, at);
      }
      if (fault != BoundedRead::Fault::None) {
        return {fault, {}, lines.Line()};
      }
      if (text.size() + count > text.capacity()) {
        text.reserve(std::min(2 * text.capacity(), bounds.maxBytes + 1));
      }
      text.append(block, count);
    }
  } catch (const std::bad_alloc&) {
    text.clear();
    text.shrink_to_fit();
    return {BoundedRead::Fault::OutOfMemory, {}, 0};
  }
}

}  // namespace prognoz
