/*
 * Turns JSON text into a tree of values and reads that tree back. The library's parser reports
 * each value, key and bracket to a builder, which hangs new values under the innermost open array
 * or object. Scalars are kept as text, and a number is converted only when a test asks for it.
 * Lookups go through the members or elements, which stay empty in values of other kinds.
 */
#include "support/json_value.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace prognoz::tests {
namespace {

using Json = nlohmann::json;

}  // namespace

// Builds the values from the JSON library's events (its SAX interface);
// each number keeps its text as written.
class JsonBuilder {
 public:
  explicit JsonBuilder(JsonValue& root) : root_(root) {}

  bool null() { return Add(JsonValue::Kind::Null, {}); }
  bool boolean(bool value) {
    return Add(JsonValue::Kind::Boolean, value ? "true" : "false");
  }
  bool number_integer(Json::number_integer_t value) {
    return Add(JsonValue::Kind::Number, std::to_string(value));
  }
  bool number_unsigned(Json::number_unsigned_t value) {
    return Add(JsonValue::Kind::Number, std::to_string(value));
  }
  // The text is kept instead of the double, so 1.50 stays "1.50". Integers too large for 64 bits
  // also arrive here, with their digits intact.
  bool number_float(Json::number_float_t /*value*/,
                    const Json::string_t& text) {
    return Add(JsonValue::Kind::Number, text);
  }
  bool string(Json::string_t& value) {
    return Add(JsonValue::Kind::String, std::move(value));
  }
  // JSON text has no binary values; the parser's interface merely requires this handler.
  static bool binary(Json::binary_t& /*value*/) { return false; }
  bool start_object(std::size_t /*elements*/) {
    open_.push_back(&Place(JsonValue::Kind::Object));
    return true;
  }
  // The name arrives before its value, so it waits here until Place moves it into the new member.
  bool key(Json::string_t& name) {
    key_ = std::move(name);
    return true;
  }
  bool end_object() {
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t /*elements*/) {
    open_.push_back(&Place(JsonValue::Kind::Array));
    return true;
  }
  bool end_array() {
    open_.pop_back();
    return true;
  }
  // Throwing here leaves the parse at once, which is why Parse need not look at the result of
  // sax_parse.
  static bool parse_error(std::size_t position, const std::string& /*token*/,
                          const nlohmann::detail::exception& error) {
    throw std::runtime_error("JSON at offset " + std::to_string(position) +
                             ": " + error.what());
  }

 private:
  // A new value in the innermost open array or object, or the root; the
  // open ones take no other value before it ends, so it stays in place.
  JsonValue& Place(JsonValue::Kind kind, std::string text = {}) {
    // For {"a":[1]} the object becomes the root, the array its member "a", and 1 an element of
    // that array.
    JsonValue* value = &root_;
    if (!open_.empty()) {
      JsonValue& parent = *open_.back();
      value = parent.kind_ == JsonValue::Kind::Object
                  ? &parent.members_.emplace_back(std::move(key_), JsonValue())
                         .second
                  : &parent.elements_.emplace_back();
    }
    value->kind_ = kind;
    value->text_ = std::move(text);
    return *value;
  }
  // A value that holds no others.
  bool Add(JsonValue::Kind kind, std::string text) {
    Place(kind, std::move(text));
    return true;
  }

  JsonValue& root_;
  std::vector<JsonValue*> open_;  // the arrays and objects not yet ended
  std::string key_;               // of the member the next value is
};

JsonValue JsonValue::Parse(std::string_view text) {
  JsonValue root;
  JsonBuilder builder(root);
  // The parser is strict by default, so anything but blanks after the value is an error as well.
  Json::sax_parse(text.begin(), text.end(), &builder);
  return root;
}

const JsonValue& JsonValue::operator[](std::string_view name) const {
  // Members keep the order of the text, so of two with the same name the first is found.
  for (const auto& [memberName, value] : members_)
    if (memberName == name) return value;
  throw std::runtime_error("no JSON member '" + std::string(name) + "'");
}

const JsonValue* JsonValue::Find(std::string_view name) const {
  for (const auto& [memberName, value] : members_)
    if (memberName == name) return &value;
  return nullptr;
}

const JsonValue& JsonValue::operator[](std::size_t index) const {
  if (index >= elements_.size())
    throw std::runtime_error("no JSON element " + std::to_string(index));
  return elements_[index];
}

std::size_t JsonValue::Size() const {
  // A scalar has no elements and gives 0.
  return kind_ == Kind::Object ? members_.size() : elements_.size();
}

std::int64_t JsonValue::Integer() const {
  std::int64_t value = 0;
  const auto [end, error] =
      std::from_chars(text_.data(), text_.data() + text_.size(), value);
  // The whole text must be used up: "1.0" and "1e3" stop the conversion early and are refused. The
  // kind is checked too, so the string "12" does not pass for a number.
  if (kind_ != Kind::Number || error != std::errc() ||
      end != text_.data() + text_.size())
    throw std::runtime_error("not a JSON integer: '" + text_ + "'");
  return value;
}

double JsonValue::Number() const {
  double value = 0;
  // from_chars ignores the locale, so the decimal point is a dot wherever the tests run.
  const auto [end, error] =
      std::from_chars(text_.data(), text_.data() + text_.size(), value);
  if (kind_ != Kind::Number || error != std::errc() ||
      end != text_.data() + text_.size())
    throw std::runtime_error("not a JSON number: '" + text_ + "'");
  return value;
}

}  // namespace prognoz::tests
