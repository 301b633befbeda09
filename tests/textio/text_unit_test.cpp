#include "textio/text_unit.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "textio/record_writer.h"

namespace prognoz {
namespace {

// A file on a full disk: writes fail, and closing it says so on the error
// output, which is all a death test can see of the ended process.
class FullDiskChannel final : public ByteChannel {
 public:
  platform::ReadResult Read(char* /*data*/, std::size_t /*capacity*/) override {
    return {};
  }
  FailureNumber Write(const char* /*data*/, std::size_t /*size*/) override {
    return FailureNumber::DiskFull;
  }
  FailureNumber Seek(std::int64_t /*offset*/) override {
    return FailureNumber::None;
  }
  FailureNumber CutAt(std::int64_t /*offset*/) override {
    return FailureNumber::None;
  }
  void Close() override {
    std::fputs("channel closed\n", stderr);
    std::fflush(stderr);
  }
};

// The buffer is written out only at the close, and the disk is full then:
// the run ends with the write failure, and the file is closed all the same.
TEST(TextUnitDeathTest, ClosesTheFileWhenWritingOutItsBufferAtTheCloseFails) {
  constexpr FieldList line = R"("the last report line")";
  EXPECT_EXIT(
      {
        FullDiskChannel file;
        TextUnit unit(UnitKind::File, "Rezult.txt", file, file);
        RecordWriter::Write(unit, line);
        unit.Close();
      },
      ::testing::ExitedWithCode(1),
      "channel closed.*run-time error F6422: WRITE\\(Rezult\\.txt\\)");
}

}  // namespace
}  // namespace prognoz
