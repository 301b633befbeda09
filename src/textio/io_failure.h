// The messages and names of the failure numbers (textio/failure_number.h)
// as failure reports give them.
#pragma once

#include <cstddef>
#include <string_view>

#include "textio/failure_number.h"

namespace prognoz {

// The statement word of a failure report.
enum class Statement { Open, Read, Write };

// The one-line message printed after "- ". Its text is a literal marked
// for the catalog, so the companion's MarkedMessage(FailureMessage(n).data())
// gives it in the user's language.
std::string_view FailureMessage(FailureNumber number);

// How every report names a failure: "run-time error F6416".
class FailureName {
 public:
  explicit FailureName(FailureNumber number);
  std::string_view Text() const { return {text_, length_}; }

 private:
  char text_[24] = {};  // the name, `length_` bytes of it
  std::size_t length_ = 0;
};

// ": OPEN(", ": READ(" or ": WRITE(".
std::string_view StatementFrame(Statement statement);

}  // namespace prognoz
