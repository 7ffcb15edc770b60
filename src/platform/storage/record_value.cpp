#include "platform/storage/record_value.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace paws {
namespace {

using Json = nlohmann::ordered_json;

/// Far above what any record needs, and far below what would exhaust the stack.
constexpr size_t kMaxDepth = 64;

/// The CBOR reader recurses, without telling us, into strings that are given in pieces. We never
/// write those, so the number of bytes that could open one is bounded instead.
constexpr ptrdiff_t kMaxCborPieceMarks = 2048;
bool IsCborPieceMark(char byte) { return byte == '\x5F' || byte == '\x7F'; }

std::string_view KindOf(const RecordValue::Content& content) {
  constexpr std::array kNames{"null",   "true or false", "a whole number", "a number",
                              "a text", "a list",        "an object"};
  return kNames.at(content.index());
}

struct ToJson {
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(const auto& scalar) const { return scalar; }
  Json operator()(const RecordValue::List& list) const {
    Json json = Json::array();
    for (const RecordValue& entry : list) json.push_back(std::visit(*this, entry.Get()));
    return json;
  }
  Json operator()(const RecordValue::Object& object) const {
    Json json = Json::object();
    for (const auto& [key, member] : object) json[key] = std::visit(*this, member.Get());
    return json;
  }
};

/// Builds a value from the parser's events, which lets it stop at kMaxDepth.
class Builder final : public nlohmann::json_sax<Json> {
 public:
  RecordValue TakeResult() { return std::move(_result); }

  bool null() override { return Add(std::monostate()); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override {
    return std::in_range<int64_t>(value) ? Add(static_cast<int64_t>(value))
                                         : Add(static_cast<double>(value));
  }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { throw RecordError("unexpected raw bytes"); }
  bool start_object(size_t) override { return Begin(RecordValue::Object()); }
  bool key(string_t& name) override {
    std::get<RecordValue::Object>(_open.back()).emplace_back().first = std::move(name);
    return true;
  }
  bool end_object() override { return End(); }
  bool start_array(size_t) override { return Begin(RecordValue::List()); }
  bool end_array() override { return End(); }
  bool parse_error(size_t position, const std::string&, const Json::exception&) override {
    throw RecordError(fmt::format("malformed at byte {}", position));
  }

 private:
  bool Add(RecordValue::Content content) {
    RecordValue value(std::move(content));
    if (_open.empty()) {
      _result = std::move(value);
    } else if (auto* list = std::get_if<RecordValue::List>(&_open.back())) {
      list->push_back(std::move(value));
    } else {
      std::get<RecordValue::Object>(_open.back()).back().second = std::move(value);
    }
    return true;
  }

  bool Begin(RecordValue::Content container) {
    if (_open.size() == kMaxDepth) throw RecordError("nested too deeply");
    _open.push_back(std::move(container));
    return true;
  }

  bool End() {
    RecordValue::Content finished = std::move(_open.back());
    _open.pop_back();
    return Add(std::move(finished));
  }

  std::vector<RecordValue::Content> _open;  ///< The lists and objects being read, outermost first.
  RecordValue _result;
};

}  // namespace

RecordError RecordError::Within(std::string_view place) const {
  return RecordError(fmt::format("{}: {}", place, what()));
}

const RecordValue* RecordValue::Find(std::string_view key) const {
  const auto& members = As<Object>();
  const auto found = std::find_if(members.rbegin(), members.rend(),
                                  [key](const auto& member) { return member.first == key; });
  return found == members.rend() ? nullptr : &found->second;
}

void RecordValue::FailAsNot(const Content& expected) const {
  throw RecordError(fmt::format("expected {}, found {}", KindOf(expected), KindOf(_content)));
}

std::string Encode(const RecordValue& value, RecordFormat format) {
  const Json json = std::visit(ToJson(), value.Get());
  if (format == RecordFormat::Json)
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
  std::string bytes;
  Json::to_cbor(json, bytes);
  return bytes;
}

RecordValue Decode(std::string_view bytes, RecordFormat format) {
  const bool isJson = format == RecordFormat::Json;
  if (!isJson && std::ranges::count_if(bytes, IsCborPieceMark) > kMaxCborPieceMarks) {
    throw RecordError("nested too deeply");
  }
  Builder builder;
  Json::sax_parse(bytes, &builder,
                  isJson ? Json::input_format_t::json : Json::input_format_t::cbor);
  return builder.TakeResult();
}

}  // namespace paws
