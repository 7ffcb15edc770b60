#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace paws {

/// Saved data that cannot be understood: bad syntax, a wrong type or a number out of range.
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  /// The same error, placed inside the member or list entry named `place`.
  RecordError Within(std::string_view place) const;
};

/// A saved value of any shape. As a record's field it holds a part to be interpreted later.
class RecordValue {
 public:
  using List = std::vector<RecordValue>;
  using Object = std::vector<std::pair<std::string, RecordValue>>;  ///< In the order written.
  using Content = std::variant<std::monostate, bool, int64_t, double, std::string, List, Object>;

  RecordValue() = default;
  explicit RecordValue(Content content) : _content(std::move(content)) {}

  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(_content);
  }
  bool IsNull() const { return Is<std::monostate>(); }

  /// The value as one of Content's types. Throws RecordError if it is another.
  template <class T>
  const T& As() const {
    if (!Is<T>()) FailAsNot(Content(std::in_place_type<T>));
    return std::get<T>(_content);
  }

  /// An object's member (the last, if the key repeats), or null if there is none.
  const RecordValue* Find(std::string_view key) const;

  const Content& Get() const { return _content; }

 private:
  [[noreturn]] void FailAsNot(const Content& expected) const;

  Content _content;
};

enum class RecordFormat {
  Json,  ///< UTF-8 on one line, without blanks.
  Cbor,
};

std::string Encode(const RecordValue& value, RecordFormat format);

/// Safe on any bytes: throws RecordError if they are malformed or nested unreasonably deep.
RecordValue Decode(std::string_view bytes, RecordFormat format);

}  // namespace paws
