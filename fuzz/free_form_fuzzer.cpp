// Fuzz target: the console's free-form read of one integer, on arbitrary
// bytes as standard input. Up to four answers are read in a row, as long as
// each read succeeds, once from whole blocks and once from short reads; both
// must give the same values and failures, and a failure must be one that
// the console read can meet.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "textio/memory_channel.h"
#include "textio/record_reader.h"
#include "textio/text_format.h"
#include "textio/text_unit.h"

namespace prognoz::fuzzing {
namespace {

constexpr int MaxAnswers = 4;
constexpr std::size_t ShortReads = 5;

struct Answers {
  std::int32_t values[MaxAnswers] = {};
  FailureNumber failures[MaxAnswers] = {};
  int count = 0;
  std::size_t written = 0;  // bytes the console wrote

  bool operator==(const Answers&) const = default;
};

bool IsConsoleReadFailure(FailureNumber failure) {
  switch (failure) {
    case FailureNumber::EndOfFile:
    case FailureNumber::InvalidNumber:
    case FailureNumber::Overflow:
    case FailureNumber::SecondBaseMark:
    case FailureNumber::BaseOutOfRange:
    case FailureNumber::RepeatCountBelowOne:
    case FailureNumber::SecondRepeatCount:
    case FailureNumber::WrongKindOfValue:
      return true;
    default:
      return false;
  }
}

Answers ReadAnswers(std::string_view bytes, std::size_t chunk) {
  MemoryChannel input(std::string(bytes), MemoryChannel::Mode::ReadOnly);
  input.HandOutInChunks(chunk);
  MemoryChannel output;
  TextUnit console(UnitKind::Console, ConsoleName, input, output);
  Answers answers;
  // One destination throughout: a lone comma or slash keeps its value.
  std::int32_t value = -1;
  while (answers.count < MaxAnswers) {
    const FailureNumber failure = RecordReader::TryReadFreeForm(console, value);
    answers.values[answers.count] = value;
    answers.failures[answers.count] = failure;
    ++answers.count;
    if (failure == FailureNumber::None) continue;
    if (!IsConsoleReadFailure(failure)) __builtin_trap();
    break;
  }
  answers.written = output.Bytes().size();
  return answers;
}

}  // namespace
}  // namespace prognoz::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using prognoz::fuzzing::ReadAnswers;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (ReadAnswers(bytes, 0) != ReadAnswers(bytes, prognoz::fuzzing::ShortReads))
    __builtin_trap();
  return 0;
}
