#include "platform/storage/record.h"

#include <random>

#include <gmock/gmock.h>

namespace paws {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

enum class Coat { Short, Long };

struct Pet {
  std::string name = "Rex";
  Coat coat = Coat::Short;
  bool fed = false;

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

constexpr std::string_view kHome =
    R"({"r":-3,"s":9000000000,"w":0.25,"g":null,"a":[{"n":"Zoë \"Z\"","c":1,"f":true}]})";

TEST(RecordTest, WritesKeysInTheListedOrderAndSurvivesBothFormats) {
  const Home home{-3, 9'000'000'000, 0.25F, std::nullopt, {{"Zoë \"Z\"", Coat::Long, true}}};
  EXPECT_EQ(Serialize(home, RecordFormat::Json), kHome);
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
  for (const char opener : {'\x81', '\x9F', '\xA1', '\xBF', '\x7F', '\x5F', '\xC6'}) {
    EXPECT_THROW(Decode(std::string(kDepth, opener), RecordFormat::Cbor), RecordError);
  }
}

TEST(RecordTest, MutatedBytesEitherLoadOrThrowRecordError) {
  std::mt19937 random(1);
  for (const auto format : {RecordFormat::Json, RecordFormat::Cbor}) {
    const std::string whole = Encode(Decode(kHome, RecordFormat::Json), format);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
      std::string bytes = whole;
      bytes[random() % bytes.size()] = static_cast<char>(random());
      if (round % 3 == 0) bytes.resize(random() % bytes.size());
      try {
        Serialize(Deserialize<Home>(bytes, format), RecordFormat::Json);
      } catch (const RecordError&) {
        ++refused;
      }
    }
    EXPECT_GT(refused, 1000);
  }
}

}  // namespace
}  // namespace paws
