#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/storage/record_value.h"

namespace paws {

/// A saved record lists its fields once, in the order they are written:
///
///     struct Wallet {
///       int coins = 0;
///       std::optional<std::vector<std::string>> tickets;
///
///       void Fields(RecordFields& field) {
///         field("c", coins);
///         field("t", tickets);
///       }
///     };
///
/// A field is a bool, number, enumeration (saved as its number), string, record or RecordValue, or
/// a vector or optional (saved as null when empty) of these. In reading, unknown keys are ignored,
/// a missing key leaves the field's default and null reads as an empty string or vector. Any other
/// mismatch, and any number that does not fit, throws RecordError. An enumeration may come back
/// as a number that it has no name for.
class RecordFields {
 public:
  explicit RecordFields(RecordValue::Object& target) : _target(&target) {}
  explicit RecordFields(const RecordValue& source) : _source(&source) {}

  template <class T>
  void operator()(std::string_view key, T& field);

 private:
  RecordValue::Object* _target = nullptr;
  const RecordValue* _source = nullptr;
};

namespace record_detail {

/// Room made at once for the fields of a record being written.
constexpr size_t kUsualFieldCount = 8;

template <class T, template <class...> class Family>
constexpr bool kIsA = false;
template <template <class...> class Family, class... Arguments>
constexpr bool kIsA<Family<Arguments...>, Family> = true;

}  // namespace record_detail

template <class T>
RecordValue ToValue(const T& value) {
  if constexpr (std::same_as<T, RecordValue>) {
    return value;
  } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
    return RecordValue(value);
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    return RecordValue(static_cast<int64_t>(value));
  } else if constexpr (std::floating_point<T>) {
    return RecordValue(static_cast<double>(value));
  } else if constexpr (record_detail::kIsA<T, std::optional>) {
    return value ? ToValue(*value) : RecordValue();
  } else if constexpr (record_detail::kIsA<T, std::vector>) {
    RecordValue::List list;
    list.reserve(value.size());
    for (const auto& entry : value) list.push_back(ToValue<typename T::value_type>(entry));
    return RecordValue(std::move(list));
  } else {
    RecordValue::Object members;
    // Most records have a handful of fields: growing one by one would copy them over and over.
    members.reserve(record_detail::kUsualFieldCount);
    RecordFields fields(members);
    const_cast<T&>(value).Fields(fields);  // One list serves both ways; writing changes nothing.
    return RecordValue(std::move(members));
  }
}

template <class T>
T FromValue(const RecordValue& value) {
  if constexpr (std::same_as<T, RecordValue>) {
    return value;
  } else if constexpr (std::same_as<T, bool>) {
    return value.As<bool>();
  } else if constexpr (std::same_as<T, std::string>) {
    return value.IsNull() ? T() : value.As<std::string>();
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(FromValue<std::underlying_type_t<T>>(value));
  } else if constexpr (std::integral<T>) {
    const int64_t number = value.As<int64_t>();
    if (!std::in_range<T>(number)) throw RecordError("the number is out of range");
    return static_cast<T>(number);
  } else if constexpr (std::floating_point<T>) {
    if (value.Is<int64_t>()) return static_cast<T>(value.As<int64_t>());
    const double number = value.As<double>();
    if (std::abs(number) <= std::numeric_limits<T>::max()) return static_cast<T>(number);
    throw RecordError("the number is out of range");
  } else if constexpr (record_detail::kIsA<T, std::optional>) {
    return value.IsNull() ? T() : T(FromValue<typename T::value_type>(value));
  } else if constexpr (record_detail::kIsA<T, std::vector>) {
    T list;
    if (value.IsNull()) return list;
    for (const RecordValue& entry : value.As<RecordValue::List>()) {
      try {
        list.push_back(FromValue<typename T::value_type>(entry));
      } catch (const RecordError& error) {
        throw error.Within(std::to_string(list.size()));
      }
    }
    return list;
  } else {
    T record{};
    RecordFields fields(value);
    record.Fields(fields);
    return record;
  }
}

template <class T>
void RecordFields::operator()(std::string_view key, T& field) {
  if (_target != nullptr) {
    _target->emplace_back(key, ToValue(field));
  } else if (const RecordValue* member = _source->Find(key)) {
    try {
      field = FromValue<T>(*member);
    } catch (const RecordError& error) {
      throw error.Within(key);
    }
  }
}

template <class T>
std::string Serialize(const T& record, RecordFormat format) {
  return Encode(ToValue(record), format);
}

/// Throws RecordError. Ask for a std::optional to accept bytes that hold just null.
template <class T>
T Deserialize(std::string_view bytes, RecordFormat format) {
  return FromValue<T>(Decode(bytes, format));
}

}  // namespace paws
