/*
 * Damages an encoded data file in one random way and describes what was done. Cuts, flips and
 * nesting work on the raw bytes, while a replaced value goes through decoding, a walk over the
 * value tree and encoding again. All choices come from the caller's generator, so the same state
 * and input give the same mutation.
 */
#include "support/mutation.h"

#include <climits>
#include <cstdint>
#include <vector>

#include <fmt/core.h>

#include "platform/storage/record.h"

namespace paws::test {
namespace {

/// A way from the root to one value: the index of each member or entry in turn.
using Route = std::vector<size_t>;

// Lists the value itself before its children, so the root appears as the empty route. {"a": [1,
// 2]} gives four routes: [], [0], [0, 0] and [0, 1].
void CollectRoutes(const RecordValue& value, const Route& route, std::vector<Route>& routes) {
  routes.push_back(route);
  Route deeper = route;
  deeper.push_back(0);
  const auto visit = [&](const RecordValue& child) {
    CollectRoutes(child, deeper, routes);
    // The last step counts the siblings, and each child's call has copied the route by then.
    ++deeper.back();
  };
  if (value.Is<RecordValue::List>()) {
    for (const RecordValue& entry : value.As<RecordValue::List>()) visit(entry);
  } else if (value.Is<RecordValue::Object>()) {
    for (const auto& member : value.As<RecordValue::Object>()) visit(member.second);
  }
}

/// `value` with `replacement` at the end of `route`, whose steps are appended to `place`.
RecordValue Replace(const RecordValue& value, Route route, const RecordValue& replacement,
                    std::string& place) {
  // The end of the route, or the root itself, in which case `place` stays empty.
  if (route.empty()) return replacement;
  const size_t index = route.front();
  route.erase(route.begin());
  if (value.Is<RecordValue::List>()) {
    // Changes a copy, so the caller's tree stays as it was. In {"a": [1, 2]} the route [0, 1]
    // leaves "/a/1" in `place`.
    RecordValue::List list = value.As<RecordValue::List>();
    place += fmt::format("/{}", index);
    list[index] = Replace(list[index], route, replacement, place);
    return RecordValue(std::move(list));
  }
  // Routes only step into lists and objects, so what is not a list here is an object.
  RecordValue::Object object = value.As<RecordValue::Object>();
  place += "/" + object[index].first;
  object[index].second = Replace(object[index].second, route, replacement, place);
  return RecordValue(std::move(object));
}

Mutation ReplaceOneValue(const RecordValue& root, RecordFormat format, std::mt19937& random) {
  const std::vector<RecordValue> oddValues{RecordValue(),
                                           ToValue(true),
                                           ToValue(std::string("x")),
                                           ToValue(1e300),
                                           ToValue(0),
                                           ToValue(-1),
                                           ToValue(21),
                                           ToValue(1000),
                                           ToValue(INT_MAX),
                                           ToValue(INT_MIN),
                                           ToValue(INT64_MAX),
                                           ToValue(INT64_MIN),
                                           RecordValue(RecordValue::List()),
                                           RecordValue(RecordValue::Object())};
  std::vector<Route> routes;
  CollectRoutes(root, {}, routes);
  const RecordValue& odd = oddValues[random() % oddValues.size()];
  std::string place;
  // `routes` holds at least the root, so the remainder is well defined.
  const RecordValue changed = Replace(root, routes[random() % routes.size()], odd, place);
  return {Encode(changed, format), place + " = " + Encode(odd, RecordFormat::Json)};
}

}  // namespace

// `whole` must not be empty, since its size is a divisor, and must be valid in `format`, since
// replacing a value decodes it first. Out of ten draws, one cuts, one nests, two flip a bit and
// six replace a value.
Mutation Mutate(const std::string& whole, RecordFormat format, std::mt19937& random) {
  constexpr size_t kDepth = 100'000;
  const size_t at = random() % whole.size();
  Mutation mutation{whole, ""};
  switch (random() % 10) {
    case 0:
      mutation = {whole.substr(0, at), fmt::format("cut at byte {}", at)};
      break;
    case 1:
      // Each inserted byte opens one more list: a bracket in JSON, the head of a one-element array
      // in CBOR.
      mutation.bytes.insert(at, kDepth, format == RecordFormat::Json ? '[' : '\x81');
      mutation.description = fmt::format("nested at byte {}", at);
      break;
    case 2:
    case 3:
      // Flipping one bit always changes the byte: 'a', 0x61, with bit 1 flipped is 'c', 0x63.
      mutation.bytes[at] = static_cast<char>(whole[at] ^ (1 << (random() % CHAR_BIT)));
      mutation.description = fmt::format("flipped in byte {}", at);
      break;
    default:
      mutation = ReplaceOneValue(Decode(whole, format), format, random);
  }
  try {
    // Only decoding can tell, since damaged bytes may still be well formed, as when a flipped bit
    // turns the digit 1 into 3.
    Decode(mutation.bytes, format);
  } catch (const RecordError&) {
    mutation.isMalformed = true;
  }
  return mutation;
}

}  // namespace paws::test
