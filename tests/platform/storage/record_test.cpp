/*
 * Checks the record storage in its two formats, JSON and CBOR, through two sample structs whose
 * Fields methods give each member a one-letter key. Serialize and Deserialize go between structs
 * and bytes, while Encode and Decode go between bytes and an untyped RecordValue tree. The tests
 * cover round trips, absent and ill-typed input, deep nesting and random damage. The last one
 * compares the CBOR bytes with those the nlohmann library writes for the same tree.
 */
#include "platform/storage/record.h"

#include <cmath>
#include <limits>
#include <random>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace paws {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

enum class Coat { Short, Long };

struct Pet {
  std::string name = "Rex";
  Coat coat = Coat::Short;
  bool fed = false;

  // One list serves both writing and reading. The order of the calls is the key order in the
  // output, and a key changed here would leave its member at the default when older bytes are
  // read.
  void Fields(RecordFields& field) {
    field("n", name);
    field("c", coat);
    field("f", fed);
  }
};

struct Home {
  int rooms = 1;
  int64_t since = -1;
  float warmth = 0.5F;
  std::optional<Pet> guest;
  std::vector<Pet> pets;

  void Fields(RecordFields& field) {
    field("r", rooms);
    field("s", since);
    field("w", warmth);
    field("g", guest);
    field("a", pets);
  }
};

// Has a negative int, a number past 32 bits, a float that binary holds exactly, an empty optional,
// and escaped quotes beside a non-ASCII letter. Coat::Long is written as its number, 1.
constexpr std::string_view kHome =
    R"({"r":-3,"s":9000000000,"w":0.25,"g":null,"a":[{"n":"Zoë \"Z\"","c":1,"f":true}]})";

TEST(RecordTest, WritesKeysInTheListedOrderAndSurvivesBothFormats) {
  const Home home{-3, 9'000'000'000, 0.25F, std::nullopt, {{"Zoë \"Z\"", Coat::Long, true}}};
  EXPECT_EQ(Serialize(home, RecordFormat::Json), kHome);
  // The structs have no equality operator, so the copy is compared through its JSON text.
  for (const auto format : {RecordFormat::Json, RecordFormat::Cbor}) {
    const auto copy = Deserialize<Home>(Serialize(home, format), format);
    EXPECT_EQ(Serialize(copy, RecordFormat::Json), kHome);
  }
}

TEST(RecordTest, MissingKeysKeepDefaultsAndUnknownOnesAreIgnored) {
  const auto home =
      Deserialize<Home>(R"({"extra":[{}],"g":{},"a":null,"w":2})", RecordFormat::Json);
  EXPECT_EQ(home.rooms, 1);
  EXPECT_EQ(home.warmth, 2.0F);
  EXPECT_EQ(home.guest.value().name, "Rex");
  EXPECT_FALSE(Deserialize<std::optional<Home>>("null", RecordFormat::Json));
}

TEST(RecordTest, RefusesWhatDoesNotFitAndSaysWhere) {
  // Bytes count from one: in "{} x" the stray x is the fourth. The path gathers keys and list
  // indices on the way down, so "a: 1: f" is the fed flag of the second pet. 2147483648 is one
  // past int, and 9223372036854775808 is one past int64_t and no longer counts as whole. 1e39 fits
  // a double but not a float, while 1e999 exceeds even a double and is refused as malformed.
  const std::pair<const char*, const char*> cases[] = {
      {"", "malformed at byte 1"},
      {"{} x", "malformed at byte 4"},
      {"[]", "expected an object, found a list"},
      {R"({"r":"2"})", "r: expected a whole number, found a text"},
      {R"({"r":1.5})", "r: expected a whole number, found a number"},
      {R"({"r":null})", "r: expected a whole number, found null"},
      {R"({"r":2147483648})", "r: the number is out of range"},
      {R"({"s":9223372036854775808})", "s: expected a whole number, found a number"},
      {R"({"w":1e39})", "w: the number is out of range"},
      {R"({"w":1e999})", "malformed at byte 10"},
      {R"({"a":[{},{"f":1}]})", "a: 1: f: expected true or false, found a whole number"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([bytes = text] { Deserialize<Home>(bytes, RecordFormat::Json); },
                ThrowsMessage<RecordError>(StrEq(message)));
  }
}

TEST(RecordTest, DeepNestingDoesNotExhaustTheStack) {
  constexpr size_t kDepth = 1'000'000;
  EXPECT_THROW(Decode(std::string(kDepth, '['), RecordFormat::Json), RecordError);
  // Each of these bytes starts a CBOR item that stays open for more, so a reader that called
  // itself once per level would go a million calls deep.
  for (const char opener : {'\x81', '\x9F', '\xA1', '\xBF', '\x7F', '\x5F', '\xC6'}) {
    EXPECT_THROW(Decode(std::string(kDepth, opener), RecordFormat::Cbor), RecordError);
  }
}

TEST(RecordTest, MutatedBytesEitherLoadOrThrowRecordError) {
  // The fixed seed gives the same damage on each run, so a failure can be repeated.
  std::mt19937 random(1);
  for (const auto format : {RecordFormat::Json, RecordFormat::Cbor}) {
    const std::string whole = Encode(Decode(kHome, RecordFormat::Json), format);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
      std::string bytes = whole;
      bytes[random() % bytes.size()] = static_cast<char>(random());
      // Every third round also cuts the bytes short, possibly to nothing.
      if (round % 3 == 0) bytes.resize(random() % bytes.size());
      try {
        Serialize(Deserialize<Home>(bytes, format), RecordFormat::Json);
      } catch (const RecordError&) {
        ++refused;
      }
    }
    // More than a third of the 3000 rounds must be refused, or the damage is hardly reaching the
    // checks.
    EXPECT_GT(refused, 1000);
  }
}

/// The JSON library's tree of a value, whose CBOR the saves on disk were written in.
nlohmann::ordered_json LibraryTree(const RecordValue& value) {
  return std::visit(
      [](const auto& content) -> nlohmann::ordered_json {
        using Content = std::decay_t<decltype(content)>;
        if constexpr (std::is_same_v<Content, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<Content, RecordValue::List>) {
          nlohmann::ordered_json list = nlohmann::ordered_json::array();
          for (const RecordValue& entry : content) list.push_back(LibraryTree(entry));
          return list;
        } else if constexpr (std::is_same_v<Content, RecordValue::Object>) {
          nlohmann::ordered_json object = nlohmann::ordered_json::object();
          // Assigning by key leaves a repeated key in its first place with its last value, and the
          // encoder has to give the same result.
          for (const auto& [key, member] : content) object[key] = LibraryTree(member);
          return object;
        } else {
          return content;
        }
      },
      value.Get());
}

TEST(RecordTest, CborIsWrittenByteForByteAsTheSavesOnDiskWere) {
  RecordValue::List values;
  // The numbers sit on both sides of the points where CBOR needs a longer head: up to 23 fits in
  // the first byte, then come 1, 2, 4 and 8 more. A negative n is stored as -1 - n, so -24 becomes
  // 23 and still fits, while -25 does not.
  for (const int64_t number :
       {int64_t{0}, int64_t{23}, int64_t{24}, int64_t{255}, int64_t{256}, int64_t{65'535},
        int64_t{65'536}, int64_t{4'294'967'295}, int64_t{4'294'967'296},
        std::numeric_limits<int64_t>::max(), int64_t{-1}, int64_t{-24}, int64_t{-25}, int64_t{-256},
        int64_t{-257}, int64_t{-65'537}, std::numeric_limits<int64_t>::min()}) {
    values.emplace_back(number);
  }
  // 0.5 survives a narrowing to float and 0.1 does not; the value just above the largest float
  // needs a double.
  for (const double number :
       {0.5, 0.1, -0.0, 1e300, 3.4028234663852886e38, 3.4028235e38 * 1.0001,
        std::numeric_limits<double>::quiet_NaN(), double{INFINITY}, double{-INFINITY}}) {
    values.emplace_back(number);
  }
  for (const size_t length : {0, 23, 24, 255, 256, 70'000}) {
    values.emplace_back(std::string(length, 'a'));
  }
  values.emplace_back(std::monostate());
  values.emplace_back(true);
  values.emplace_back(false);
  RecordValue::Object members;
  for (int member = 0; member < 24; ++member) {
    members.emplace_back(std::to_string(member), RecordValue(RecordValue::List(member)));
  }
  // The object now has 25 entries under 24 distinct keys, and the written count has to be 24 to
  // match the library's tree.
  members.emplace_back("3", RecordValue("a repeated key keeps its place, with the last value"));
  values.emplace_back(members);
  values.emplace_back(Decode(kHome, RecordFormat::Json));
  const RecordValue all(values);

  std::string expected;
  nlohmann::ordered_json::to_cbor(LibraryTree(all), expected);
  EXPECT_EQ(Encode(all, RecordFormat::Cbor), expected);
}

}  // namespace
}  // namespace paws
