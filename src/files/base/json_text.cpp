/*
 * Builds JSON by appending to strings. Names and values go in as they are, with no escaping, so
 * callers pass text that is already valid there.
 */
#include "files/base/json_text.h"

namespace prognoz {

JsonObject& JsonObject::Add(const char* name, const std::string& value) {
  // A size of 1 means only the opening brace is there, so no comma is due: adding a=1, then b=2
  // gives {"a": 1, "b": 2 until Text closes it.
  text_ += text_.size() == 1 ? "\"" : ", \"";
  text_ += name;
  text_ += "\": ";
  text_ += value;
  return *this;
}

JsonObject& JsonObject::Add(const char* name, std::int64_t value) {
  return Add(name, IntegerText(value));
}

JsonObject& JsonObject::Add(const char* name, std::optional<double> value,
                            int digits) {
  return Add(name, value ? RealText(*value, digits) : std::string("null"));
}

void StartMember(std::string& json, std::string_view indent, const char* name) {
  json += indent;
  json += '"';
  json += name;
  json += "\": ";
}

void AddMember(std::string& json, std::string_view indent, const char* name,
               const std::string& value, std::string_view end) {
  StartMember(json, indent, name);
  json += value;
  json += end;
}

void AddLinesMember(std::string& json, std::string_view indent,
                    const char* name, std::span<const std::string> elements,
                    std::string_view end) {
  StartMember(json, indent, name);
  json += '[';
  for (std::size_t i = 0; i < elements.size(); ++i) {
    json += i == 0 ? "\n" : ",\n";
    json += indent;
    json += "  ";
    json += elements[i];
  }
  // An empty array stays on the member's line as []; otherwise the bracket closes on its own line,
  // at the member's indent.
  if (!elements.empty()) {
    json += '\n';
    json += indent;
  }
  json += ']';
  json += end;
}

}  // namespace prognoz
