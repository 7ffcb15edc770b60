/*
 * Gives checked access to a parsed JSON tree. Each getter tests which kind of value its node holds
 * and ends in a ContentError if it is another. Lists and objects keep their entries as child
 * nodes, and the Content made for a child carries the same owner along, so that a reference deep
 * inside a component's fields can still be resolved from its object.
 */
#include "platform/content/content.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/content/content_node.h"

namespace paws {

ContentNode::Pointer ContentNode::Member(std::string_view name) const {
  const auto found = std::ranges::find(children, name, &ContentNode::key);
  return found != children.end() ? *found : nullptr;
}

bool Content::IsNull() const { return std::holds_alternative<std::nullptr_t>(_node->value); }
bool Content::IsBool() const { return std::holds_alternative<bool>(_node->value); }
bool Content::IsNumber() const { return std::holds_alternative<double>(_node->value); }
bool Content::IsString() const { return std::holds_alternative<std::string>(_node->value); }
bool Content::IsArray() const { return std::holds_alternative<ContentNode::Array>(_node->value); }
bool Content::IsObject() const { return std::holds_alternative<ContentNode::Object>(_node->value); }

bool Content::Bool() const {
  if (!IsBool()) Expected("true or false");
  return std::get<bool>(_node->value);
}

double Content::Number() const {
  if (!IsNumber()) Expected("a number");
  return std::get<double>(_node->value);
}

int64_t Content::Integer() const {
  // Up to 2^53 a double holds every whole number exactly; above it, neighbors such as 2^53 + 1 are
  // rounded away. The limit also keeps infinity from reaching the cast, and the floor test refuses
  // 2.5.
  constexpr double kLargestExact = 0x1p53;
  const double number = Number();
  if (number != std::floor(number) || std::abs(number) > kLargestExact) Expected("a whole number");
  return static_cast<int64_t>(number);
}

const std::string& Content::String() const {
  if (!IsString()) Expected("a text");
  return std::get<std::string>(_node->value);
}

std::vector<Content> Content::Items() const {
  if (!IsArray()) Expected("a list");
  std::vector<Content> items;
  items.reserve(_node->children.size());
  for (const auto& child : _node->children) items.emplace_back(child, _owner);
  return items;
}

// The names are views into the nodes, so they are valid only as long as the tree is held.
std::vector<std::pair<std::string_view, Content>> Content::Members() const {
  if (!IsObject()) Expected("an object");
  std::vector<std::pair<std::string_view, Content>> members;
  members.reserve(_node->children.size());
  for (const auto& child : _node->children)
    members.emplace_back(child->key, Content(child, _owner));
  return members;
}

// A member that is there but null counts as present. Asking a value that is no object throws
// instead of giving false.
bool Content::Has(std::string_view key) const {
  if (!IsObject()) Expected("an object");
  return _node->Member(key) != nullptr;
}

Content Content::operator[](std::string_view key) const {
  if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
  return Content(_node->Member(key), _owner);
}

// The error is raised on the first unknown member in file order, so it names that member's line
// and not the object's.
void Content::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, member] : Members()) {
    if (std::ranges::find(keys, key) == keys.end()) {
      member.Fail(fmt::format("unknown field; expected one of {}", fmt::join(keys, ", ")));
    }
  }
}

void Content::Fail(std::string_view problem) const {
  // A text in a number field reads like "a.json:3: volume: expected a number, found "loud"". The
  // root has no key, so that part is left out.
  throw ContentError(fmt::format("{}:{}: {}{}{}", *_node->file, _node->line, _node->key,
                                 _node->key.empty() ? "" : ": ", problem));
}

void Content::Expected(std::string_view what) const {
  // Exactly one kind holds, and null keeps this first text. Each getter below is called only after
  // its own test, or it would call back into this method without end.
  std::string found = "null";
  if (IsBool()) found = fmt::to_string(Bool());
  if (IsNumber()) found = fmt::to_string(Number());
  if (IsString()) found = '"' + String() + '"';
  if (IsArray()) found = fmt::format("a list of {}", _node->children.size());
  if (IsObject()) found = "an object";
  Fail(fmt::format("expected {}, found {}", what, found));
}

}  // namespace paws
