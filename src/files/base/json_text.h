// The pieces the companion's JSON is written with: objects of members on
// one line, members on lines of their own, and arrays of one element per
// line; the numbers in the forms of numbers.h, the same in any locale.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "files/base/numbers.h"

namespace prognoz {

// Builds one object of members on a single line.
class JsonObject {
 public:
  // A member whose value is JSON already.
  JsonObject& Add(const char* name, const std::string& value);
  JsonObject& Add(const char* name, std::int64_t value);
  // A real number to `digits` significant digits, or null.
  JsonObject& Add(const char* name, std::optional<double> value,
                  int digits = FigureDigits);
  std::string Text() const { return text_ + "}"; }

 private:
  std::string text_ = "{";  // the members so far
};

// The integers as one array on one line.
template <typename Integer>
std::string IntegerArray(std::span<const Integer> values) {
  std::string text = "[";
  for (const Integer value : values) {
    if (text.size() > 1) text += ", ";
    text += IntegerText(value);
  }
  return text + "]";
}

// The indents of the members of the outer object and of one inside it.
inline constexpr std::string_view JsonOuter = "  ";
inline constexpr std::string_view JsonInner = "    ";
// What ends a member: a comma and the line's end, or after an object's last
// member the line's end alone.
inline constexpr std::string_view JsonNextMember = ",\n";
inline constexpr std::string_view JsonLastMember = "\n";

// The start of a member, `indent` deep: its name and the colon.
void StartMember(std::string& json, std::string_view indent, const char* name);

// A member on a line of its own, `indent` deep.
void AddMember(std::string& json, std::string_view indent, const char* name,
               const std::string& value, std::string_view end = JsonNextMember);

// A member holding an array with one element per line, `indent` deep.
void AddLinesMember(std::string& json, std::string_view indent,
                    const char* name, std::span<const std::string> elements,
                    std::string_view end = JsonNextMember);

}  // namespace prognoz
