/*
 * Turns record values into JSON or CBOR bytes and back. Encode visits a value recursively: for
 * JSON it fills the library's tree and dumps it, for CBOR it appends bytes directly. Decode works
 * from parser events, which Builder gathers on a stack of open containers, dropping each finished
 * one into its parent. Malformed input, too deep nesting and access as the wrong type raise
 * RecordError. A decoded object keeps repeated keys, but both encoders write such a key once, with
 * its last value.
 */
#include "platform/storage/record_value.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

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
// In CBOR 0x5F opens a byte string given in pieces and 0x7F a text. The test sees no context, so
// an underscore inside ordinary text matches too.
bool IsCborPieceMark(char byte) { return byte == '\x5F' || byte == '\x7F'; }

std::string_view KindOf(const RecordValue::Content& content) {
  // Indexed by the variant's alternative, so the names must stay in the order of Content's types.
  constexpr std::array kNames{"null",   "true or false", "a whole number", "a number",
                              "a text", "a list",        "an object"};
  return kNames.at(content.index());
}

// The plain overloads win over the generic one, which is left with bool, int64_t, double and
// std::string.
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
    // Assigning through the key makes a repeated one overwrite its earlier value in place, which
    // WriteMerged has to match.
    for (const auto& [key, member] : object) json[key] = std::visit(*this, member.Get());
    return json;
  }
};

/// Writes CBOR byte for byte as the JSON library would, without building its tree first: the
/// clinic's save is written so each time money is laid on a stack.
class CborWriter {
 public:
  std::string Take() { return std::move(_bytes); }

  void operator()(std::monostate) { Put(0xF6); }
  void operator()(bool value) { Put(value ? 0xF5 : 0xF4); }
  void operator()(int64_t value) {
    if (value >= 0) {
      Head(kUnsigned, static_cast<uint64_t>(value));
    } else {
      // CBOR stores a negative n as -1 - n, so -1 becomes 0 and -500 becomes 499. The lowest
      // int64_t fits too, where plain negation would overflow.
      Head(kNegative, static_cast<uint64_t>(-1 - value));
    }
  }
  void operator()(double value) {
    // NaN and the infinities go out as half-precision numbers, three bytes each.
    if (std::isnan(value)) return Put({0xF9, 0x7E, 0x00});
    if (std::isinf(value)) return Put({0xF9, value > 0 ? uint8_t{0x7C} : uint8_t{0xFC}, 0x00});
    // As a single when that loses nothing.
    using Float = std::numeric_limits<float>;
    // The range is tested first because converting a double beyond float's range is undefined. 0.5
    // survives the round trip and takes five bytes; 0.1 does not and takes nine.
    if (value >= Float::lowest() && value <= Float::max() &&
        static_cast<double>(static_cast<float>(value)) == value) {
      Put(0xFA);
      BigEndian(std::bit_cast<uint32_t>(static_cast<float>(value)));
    } else {
      Put(0xFB);
      BigEndian(std::bit_cast<uint64_t>(value));
    }
  }
  void operator()(const std::string& text) {
    // The length counts bytes, not characters.
    Head(kText, text.size());
    _bytes += text;
  }
  void operator()(const RecordValue::List& list) {
    Head(kList, list.size());
    for (const RecordValue& entry : list) std::visit(*this, entry.Get());
  }
  void operator()(const RecordValue::Object& object) {
    // The head states the member count before any member is written, so repeats must be known by
    // now.
    if (HasRepeatedKey(object)) return WriteMerged(object);
    Head(kObject, object.size());
    for (const auto& [key, member] : object) {
      (*this)(key);
      std::visit(*this, member.Get());
    }
  }

 private:
  // CBOR keeps the kind in the top three bits of the first byte, which leaves the low five for
  // Head's count.
  static constexpr uint8_t kUnsigned = 0x00;
  static constexpr uint8_t kNegative = 0x20;
  static constexpr uint8_t kText = 0x60;
  static constexpr uint8_t kList = 0x80;
  static constexpr uint8_t kObject = 0xA0;

  // Compares each key with those before it: no allocation, but time grows with the square of the
  // member count.
  static bool HasRepeatedKey(const RecordValue::Object& object) {
    for (auto member = object.begin(); member != object.end(); ++member) {
      if (std::any_of(object.begin(), member,
                      [&](const auto& earlier) { return earlier.first == member->first; })) {
        return true;
      }
    }
    return false;
  }

  /// A key given more than once keeps its first place and its last value.
  void WriteMerged(const RecordValue::Object& object) {
    // Points into the object being written, so no key or value is copied.
    std::vector<std::pair<const std::string*, const RecordValue*>> members;
    for (const auto& [key, member] : object) {
      const auto seen =
          std::ranges::find_if(members, [&](const auto& m) { return *m.first == key; });
      if (seen == members.end()) {
        members.emplace_back(&key, &member);
      } else {
        // Only the value is swapped, so a:1, b:2, a:3 is written as two members, a:3 and then b:2.
        seen->second = &member;
      }
    }
    Head(kObject, members.size());
    for (const auto& [key, member] : members) {
      (*this)(*key);
      std::visit(*this, member->Get());
    }
  }

  /// A kind and a count in the fewest bytes.
  void Head(uint8_t kind, uint64_t count) {
    // Counts up to 23 share the kind's byte: a list of 3 starts with 0x83. Larger ones follow it
    // in 1, 2, 4 or 8 bytes, announced by 0x18 to 0x1B: a text of 300 bytes starts with 0x79 0x01
    // 0x2C.
    if (count <= 0x17) {
      Put(static_cast<uint8_t>(kind + count));
    } else if (count <= std::numeric_limits<uint8_t>::max()) {
      Put(kind + 0x18);
      BigEndian(static_cast<uint8_t>(count));
    } else if (count <= std::numeric_limits<uint16_t>::max()) {
      Put(kind + 0x19);
      BigEndian(static_cast<uint16_t>(count));
    } else if (count <= std::numeric_limits<uint32_t>::max()) {
      Put(kind + 0x1A);
      BigEndian(static_cast<uint32_t>(count));
    } else {
      Put(kind + 0x1B);
      BigEndian(count);
    }
  }

  template <class Unsigned>
  void BigEndian(Unsigned number) {
    // The shift is signed so that it can fall below zero and end the loop. Two bytes take shifts 8
    // and 0.
    for (int shift = static_cast<int>(sizeof(Unsigned) - 1) * 8; shift >= 0; shift -= 8) {
      Put(static_cast<uint8_t>(number >> shift));
    }
  }

  void Put(uint8_t byte) { _bytes.push_back(static_cast<char>(byte)); }
  void Put(std::initializer_list<uint8_t> bytes) {
    for (const uint8_t byte : bytes) Put(byte);
  }

  std::string _bytes;
};

/// Builds a value from the parser's events, which lets it stop at kMaxDepth.
class Builder final : public nlohmann::json_sax<Json> {
 public:
  RecordValue TakeResult() { return std::move(_result); }

  bool null() override { return Add(std::monostate()); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override {
    // The parser reports whole numbers from zero up as unsigned. Those above int64_t's maximum
    // become doubles and may lose their last digits.
    return std::in_range<int64_t>(value) ? Add(static_cast<int64_t>(value))
                                         : Add(static_cast<double>(value));
  }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { throw RecordError("unexpected raw bytes"); }
  bool start_object(size_t) override { return Begin(RecordValue::Object()); }
  bool key(string_t& name) override {
    // Opens a member with a null value, which Add fills once the value is complete. A container
    // opened meanwhile sits above this object on the stack.
    std::get<RecordValue::Object>(_open.back()).emplace_back().first = std::move(name);
    return true;
  }
  bool end_object() override { return End(); }
  bool start_array(size_t) override { return Begin(RecordValue::List()); }
  bool end_array() override { return End(); }
  bool parse_error(size_t position, const std::string&, const Json::exception&) override {
    // Throwing here is what lets Decode ignore the result of sax_parse.
    throw RecordError(fmt::format("malformed at byte {}", position));
  }

 private:
  // Puts a finished value where it belongs: as the result if nothing is open, else at the end of
  // the innermost list or into the innermost object's newest member.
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
    // Checked before the push, so 64 containers may be open at once and the 65th throws.
    if (_open.size() == kMaxDepth) throw RecordError("nested too deeply");
    _open.push_back(std::move(container));
    return true;
  }

  bool End() {
    // The container must leave the stack before Add runs, or Add would put it into itself instead
    // of its parent.
    RecordValue::Content finished = std::move(_open.back());
    _open.pop_back();
    return Add(std::move(finished));
  }

  std::vector<RecordValue::Content> _open;  ///< The lists and objects being read, outermost first.
  RecordValue _result;
};

}  // namespace

RecordError RecordError::Within(std::string_view place) const {
  // Callers can wrap from the inside out: "b: bad" within "a" reads "a: b: bad".
  return RecordError(fmt::format("{}: {}", place, what()));
}

const RecordValue* RecordValue::Find(std::string_view key) const {
  const auto& members = As<Object>();
  // Searches from the back so that the last of repeated keys wins, as in the encoders. The pointer
  // returned is into this object and lasts only while its members stay put.
  const auto found = std::find_if(members.rbegin(), members.rend(),
                                  [key](const auto& member) { return member.first == key; });
  return found == members.rend() ? nullptr : &found->second;
}

void RecordValue::FailAsNot(const Content& expected) const {
  throw RecordError(fmt::format("expected {}, found {}", KindOf(expected), KindOf(_content)));
}

std::string Encode(const RecordValue& value, RecordFormat format) {
  if (format == RecordFormat::Cbor) {
    CborWriter writer;
    std::visit(writer, value.Get());
    return writer.Take();
  }
  // Invalid UTF-8 is replaced rather than making dump throw. NaN and the infinities come out as
  // null, since JSON has no form for them.
  return std::visit(ToJson(), value.Get()).dump(-1, ' ', false, Json::error_handler_t::replace);
}

RecordValue Decode(std::string_view bytes, RecordFormat format) {
  const bool isJson = format == RecordFormat::Json;
  // Must come before parsing: the recursion happens inside the reader, where Builder's depth limit
  // has no say.
  if (!isJson && std::ranges::count_if(bytes, IsCborPieceMark) > kMaxCborPieceMarks) {
    throw RecordError("nested too deeply");
  }
  Builder builder;
  Json::sax_parse(bytes, &builder,
                  isJson ? Json::input_format_t::json : Json::input_format_t::cbor);
  return builder.TakeResult();
}

}  // namespace paws
