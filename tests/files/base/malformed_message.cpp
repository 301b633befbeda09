// Compiled by the build's tests, one case at a time: every case but the
// well-formed one must be refused by the compiler, since its message does
// not fit the arguments of its call.
#include <cstddef>
#include <string>

#include "files/base/translation.h"

using prognoz::Message;
using prognoz::PluralMessage;

// Builds one text from the message calls of the case whose MESSAGE_CASE_ macro is defined; with
// none defined the text stays empty. The accepted calls share the first branch, while each other
// branch holds a single call, so a refusal points to one mismatch.
std::string Messages(const std::string& file, int count) {
  std::string text;
#if defined(MESSAGE_CASE_WellFormed)
  text += Message("no placeholder, 100 %% of it");
  text += Message("%s: %d lines", file, count);
  // Numbers let a text take its arguments out of order and use one twice; size_t shows that %d is
  // not bound to int.
  text += Message("%2$d lines in %1$s, %1$s again", file, std::size_t{3});
  text += Message("%s", "a literal");
  // The first count picks the form and the second fills %d, hence the repetition.
  text += PluralMessage("%d line", "%d lines", count, count);
  // The singular form may skip argument 1, because its number still ties %2$s to the file.
  text += PluralMessage("one line of %2$s", "%1$d lines of %2$s", count, count,
                        file);
  text += prognoz::TrMark("marked, 5 %% of it");
#elif defined(MESSAGE_CASE_TooFewArguments)
  text += Message("%s: %d lines", file);
#elif defined(MESSAGE_CASE_TooManyArguments)
  text += Message("%s: lines", file, count);
#elif defined(MESSAGE_CASE_NoArgumentsForAPlaceholder)
  text += Message("%s: lines");
#elif defined(MESSAGE_CASE_IntegerForText)
  text += Message("%s: %s lines", file, count);
#elif defined(MESSAGE_CASE_TextForInteger)
  text += Message("%d: %d lines", file, count);
#elif defined(MESSAGE_CASE_NumberedBeyondTheArguments)
  text += Message("%1$s: %3$d lines", file, count);
#elif defined(MESSAGE_CASE_NumberedAndUnnumbered)
  text += Message("%1$s: %d lines", file, count);
#elif defined(MESSAGE_CASE_MalformedPlaceholder)
  text += Message("%s: %5d lines", file, count);
#elif defined(MESSAGE_CASE_LonePercentSign)
  text += Message("%s: 100 % of the lines", file);
#elif defined(MESSAGE_CASE_PluralFormsDiffer)
  // Both forms draw on the same arguments, so %s would meet the integer count.
  text += PluralMessage("%d line", "%s lines", count, count);
#elif defined(MESSAGE_CASE_PluralWithoutTheCount)
  text += PluralMessage("%d line", "%d lines", count);
#elif defined(MESSAGE_CASE_MarkWithAPlaceholder)
  text += prognoz::TrMark("marked with %s");
#endif
  return text;
}

int main() { return static_cast<int>(Messages("Tyraji.txt", 2).size()); }
