/*
 * Rewrites object descriptions by pulling in the template files they name, filling in parameters
 * and laying the object's own members, children and overrides on top. `Expand` and `ExpandFile`
 * call each other, one applying changes and the other preparing a file's body, and `ApplyChanges`
 * goes back to `Expand` for added children. Nodes are shared and constant once made, with
 * `Resources` caching the originals, so edits work on copies while unchanged branches stay shared.
 */
#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "platform/content/content_node.h"
#include "platform/content/object_plan.h"
#include "platform/content/resources.h"

namespace paws {
namespace {

using Node = ContentNode::Pointer;

// Counts files included within one another. A file that includes itself would recurse without end,
// so `Expand` refuses a template once the depth reaches 33.
constexpr int kDeepestInclusion = 32;

Node Expand(const Content& object, int depth);

Node Share(ContentNode node) { return std::make_shared<const ContentNode>(std::move(node)); }

Node Renamed(const Node& node, const std::string& key) {
  if (node->key == key) return node;
  ContentNode copy = *node;
  copy.key = key;
  return Share(std::move(copy));
}

void Remove(ContentNode& object, std::string_view key) {
  std::erase_if(object.children, [key](const Node& member) { return member->key == key; });
}

/// Replaces the member of the same name, keeping its place, or appends.
void Set(ContentNode& object, const Node& member) {
  const auto found = std::ranges::find(object.children, member->key, &ContentNode::key);
  if (found != object.children.end()) {
    *found = member;
  } else {
    object.children.push_back(member);
  }
}

/// `node` with every "$name" replaced by that member of `values`.
Node Substitute(const Node& node, const ContentNode& values) {
  // A reference is a whole string: "$title" counts, while "$5", "$Title" and a lone "$" stay text.
  // The value put in is not searched for further references.
  if (const auto* text = std::get_if<std::string>(&node->value)) {
    if (!text->starts_with('$') || std::islower(static_cast<unsigned char>((*text)[1])) == 0)
      return node;
    const Node value = values.Member(std::string_view(*text).substr(1));
    if (!value) Content(node).Fail(fmt::format("{} is not among the template's params", *text));
    return Renamed(value, node->key);
  }
  // The node is copied once a child comes back different; otherwise the same pointer is handed on.
  std::optional<ContentNode> changed;
  for (size_t i = 0; i < node->children.size(); ++i) {
    Node child = Substitute(node->children[i], values);
    if (child == node->children[i]) continue;
    if (!changed) changed = *node;
    changed->children[i] = std::move(child);
  }
  return changed ? Share(std::move(*changed)) : node;
}

Node ExpandFile(std::string_view path, const Node& arguments, int depth) {
  const Content file = Resources::Open(path);
  ContentNode values = file.Has("params") ? *file["params"].Node() : ContentNode{};
  if (arguments) {
    // Arguments replace the file's own params, which serve as defaults and as the list of
    // permitted names.
    for (const auto& [key, value] : Content(arguments).Members()) {
      if (!values.Member(key)) value.Fail(fmt::format("{} has no such parameter", path));
      Set(values, value.Node());
    }
  }
  ContentNode body = *file.Node();
  Remove(body, "params");
  if (!body.Member("name")) {
    Set(body,
        Share({std::string(path.substr(path.rfind('/') + 1)), {}, "name", body.file, body.line}));
  }
  // Substitution precedes expansion, so a parameter can also supply an inner template's path or
  // arguments.
  return Expand(Content(Substitute(Share(std::move(body)), values)), depth + 1);
}

// Merges one level deep: if the base has "a" and an object "b", a change that gives "b" leaves "a"
// alone and replaces "b" whole, nested members included.
Node MergeFields(const Node& base, const Content& changes) {
  if (!base || !Content(base).IsObject() || !changes.IsObject()) return changes.Node();
  ContentNode merged = *base;
  if (merged.key == "rect") {
    // A rectangle has either insets or a size, and its pivot follows a new anchor.
    if (changes.Has("inset")) merged.children.clear();
    if (changes.Has("size") || changes.Has("at")) Remove(merged, "inset");
    // Removed before the changes are set, so a pivot given along with the anchor survives.
    if (changes.Has("anchor")) Remove(merged, "pivot");
  }
  for (const auto& [key, value] : changes.Members()) Set(merged, value.Node());
  return Share(std::move(merged));
}

/// Positions in the nested "children" lists, from an object down to one of its descendants.
using Route = std::vector<size_t>;

/// The route to the shallowest descendant that `path` names, as in `SceneObject::Find`.
std::optional<Route> FindDescendant(const ContentNode& root, std::string_view path) {
  // For "Panel/Close", where the root's second child is "Panel" and that one's first child is
  // "Close", the route is {1, 0}. The queue goes level by level; when a "Panel" has no "Close" at
  // any depth below it, the search moves on to the next "Panel".
  const size_t slash = path.find('/');
  std::vector<std::pair<const ContentNode*, Route>> queue{{&root, {}}};
  for (size_t next = 0; next < queue.size(); ++next) {
    const Node children = queue[next].first->Member("children");
    for (size_t i = 0; children && i < children->children.size(); ++i) {
      const ContentNode& child = *children->children[i];
      Route route = queue[next].second;
      route.push_back(i);
      const Node name = child.Member("name");
      if (name && Content(name).String() == path.substr(0, slash)) {
        if (slash == std::string_view::npos) return route;
        if (const auto rest = FindDescendant(child, path.substr(slash + 1))) {
          route.insert(route.end(), rest->begin(), rest->end());
          return route;
        }
      }
      queue.emplace_back(&child, std::move(route));
    }
  }
  return std::nullopt;
}

void ApplyChanges(ContentNode& object, const Content& changes, int depth);

void Override(ContentNode& object, std::span<const size_t> route, const Content& changes,
              int depth) {
  if (route.empty()) return ApplyChanges(object, changes, depth);
  // Each node on the route is copied, changed and put back into its parent's copy; siblings keep
  // their nodes.
  ContentNode children = *object.Member("children");
  ContentNode child = *children.children[route.front()];
  Override(child, route.subspan(1), changes, depth);
  children.children[route.front()] = Share(std::move(child));
  Set(object, Share(std::move(children)));
}

void AppendChildren(ContentNode& object, const Content& added, int depth) {
  const Node existing = object.Member("children");
  ContentNode children = *added.Node();
  // Existing children come first and are expanded already; the added ones are expanded as they are
  // appended.
  children.children = existing ? existing->children : std::vector<Node>();
  for (const Content& child : added.Items()) {
    if (!child.IsNull()) children.children.push_back(Expand(child, depth));
  }
  Set(object, Share(std::move(children)));
}

void ApplyChanges(ContentNode& object, const Content& changes, int depth) {
  for (const auto& [key, value] : changes.Members()) {
    if (key == "overrides") continue;
    if (key == "children") {
      if (!value.IsNull()) AppendChildren(object, value, depth);
    } else if (value.IsNull()) {
      // Null takes away a member that came from the template, whereas a null "children" changes
      // nothing.
      Remove(object, key);
    } else {
      Set(object, MergeFields(object.Member(key), value));
    }
  }
  if (!changes.Has("overrides")) return;
  // Overrides run last, so they can reach children that the same changes added. The route is
  // looked up afresh for each, because an earlier override may have altered the tree.
  for (const auto& [path, override] : changes["overrides"].Members()) {
    const std::optional<Route> route = FindDescendant(object, path);
    if (!route) override.Fail("the template has no such object");
    Override(object, *route, override, depth);
  }
}

Node Expand(const Content& object, int depth) {
  // The copy keeps the object's own key, while its members are rebuilt: first the template's, then
  // those in `changes`. Without a template they start out empty, and `changes` is the whole
  // object.
  ContentNode expanded = *object.Node();
  expanded.children.clear();
  ContentNode changes = *object.Node();
  if (object.Has("template")) {
    const Content path = object["template"];
    if (depth > kDeepestInclusion) path.Fail("the template includes itself");
    if (!Resources::Exists(path.String()))
      path.Fail("there is no template \"" + path.String() + '"');
    expanded.children = ExpandFile(path.String(), changes.Member("with"), depth)->children;
    Remove(changes, "template");
    Remove(changes, "with");
  }
  ApplyChanges(expanded, Content(Share(std::move(changes))), depth);
  return Share(std::move(expanded));
}

}  // namespace

Content ExpandObject(const Content& object) { return Content(Expand(object, 0)); }

// Passes no arguments, so the params keep the file's own values.
Content ExpandTemplate(std::string_view path) { return Content(ExpandFile(path, nullptr, 0)); }

}  // namespace paws
