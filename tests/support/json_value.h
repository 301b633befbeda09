// A JSON document read back for tests, to look into what the programs and
// the browser write: read by the JSON library the import uses, each number
// kept as written, so that a test compares the text a page shows with it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace prognoz::tests {

class JsonValue {
 public:
  enum class Kind { Null, Boolean, Number, String, Array, Object };

  // The value `text` holds; throws std::runtime_error, naming the offset,
  // when it is not one JSON value.
  static JsonValue Parse(std::string_view text);

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  // The member `name` of an object; throws when there is none.
  const JsonValue& operator[](std::string_view name) const;
  // The member `name` of an object; null when there is none, or when this
  // is no object.
  const JsonValue* Find(std::string_view name) const;
  // Element `index` of an array; throws when there is none.
  const JsonValue& operator[](std::size_t index) const;
  // The elements of an array, or the members of an object.
  std::size_t Size() const;
  // A number's text as written, a string's value, "true" or "false".
  const std::string& Text() const { return text_; }
  // A number that is an integer; throws for anything else.
  std::int64_t Integer() const;
  double Number() const;

 private:
  friend class JsonBuilder;

  Kind kind_ = Kind::Null;
  std::string text_;
  std::vector<JsonValue> elements_;
  std::vector<std::pair<std::string, JsonValue>> members_;
};

}  // namespace prognoz::tests
