/*
 * Looks up a point by name in a fixed table, or reads it as a plain vector.
 */
#include "platform/content/named_point.h"

#include <map>

#include "platform/content/readers.h"

namespace paws {

Vec2 ReadPoint(const Content& content) {
  static const std::map<std::string_view, Vec2> kNamedPoints{
      {"top-left", {0, 1}},    {"top", {0.5F, 1}},       {"top-right", {1, 1}},
      {"left", {0, 0.5F}},     {"center", {0.5F, 0.5F}}, {"right", {1, 0.5F}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5F, 0}},    {"bottom-right", {1, 0}}};
  // Content that is no text goes to the vector reader, where a single number fills both parts: 0.5
  // means the same as "center".
  if (!content.IsString()) return content.As<Vec2>();
  const auto found = kNamedPoints.find(content.String());
  if (found == kNamedPoints.end()) content.Expected("a point such as \"center\" or \"top-left\"");
  return found->second;
}

}  // namespace paws
