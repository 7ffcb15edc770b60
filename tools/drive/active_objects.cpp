/*
 * Gathers the active objects of the scenes and writes them as one line of JSON. Collect walks down
 * from the scenes' roots, and Dump turns each object found into one entry. The JSON is put
 * together by hand, so names and texts have to pass through Quoted, and coordinates through
 * Numbers, to keep it valid.
 */
#include "drive/active_objects.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/inspection.h"

namespace paws {
namespace {

// Skips an inactive object together with everything below it, without looking at its children.
void Collect(const std::vector<SceneObject*>& objects, std::vector<SceneObject*>& active) {
  for (SceneObject* object : objects) {
    if (!object->ActiveInHierarchy()) continue;
    active.push_back(object);
    Collect(object->Children(), active);
  }
}

std::string Quoted(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') json += '\\';
    json += static_cast<unsigned char>(c) < ' ' ? fmt::format("\\u{:04x}", static_cast<int>(c))
                                                : std::string(1, c);
  }
  return json + '"';
}

// JSON has no infinity or NaN, so such a number becomes null: 1.5 and infinity give [1.5,null].
std::string Numbers(std::initializer_list<float> numbers) {
  std::vector<std::string> texts;
  for (const float number : numbers)
    texts.push_back(std::isfinite(number) ? fmt::format("{:.6g}", number) : "null");
  return fmt::format("[{}]", fmt::join(texts, ","));
}

/// Left, top, width and height in window pixels.
std::string WindowRect(const Rect& rect) {
  // The top edge is max.y, since y grows upwards in the rectangle. Only the corner is converted,
  // and the size is written as it is.
  const Vec2 corner = Screen::ToWindow({rect.min.x, rect.max.y});
  return Numbers({corner.x, corner.y, rect.Size().x, rect.Size().y});
}

std::string Dump(const SceneObject& object) {
  std::vector<std::string> components;
  for (const auto& component : object.Components()) {
    const Component& each = *component;
    components.push_back(Quoted(TypeName(typeid(each))));
  }
  const Vec3 position = object.GetTransform().Position();
  // The entry is left open here. Each optional member below brings its own leading comma, and the
  // last line adds the closing brace.
  std::string json =
      fmt::format(R"({{"name":{},"path":{},"components":[{}],"position":{})", Quoted(object.Name()),
                  Quoted(object.Path()), fmt::join(components, ","),
                  Numbers({position.x, position.y, position.z}));
  const std::optional<Rect> rect = Inspection::ScreenRect(object);
  if (rect) json += R"(,"rect":)" + WindowRect(*rect);
  if (const std::optional<std::string> text = Inspection::TextOf(object))
    json += R"(,"text":)" + Quoted(*text);
  if (Inspection::TakesTaps(object))
    json += fmt::format(R"(,"tappable":{})", Inspection::IsTappable(object));
  // Later additions come last, for readers that match the older part as it stands.
  if (rect) json += fmt::format(R"(,"visible":{})", Inspection::IsVisible(object));
  // The canvas is looked up only for an object with a rectangle. Elsewhere `world` is left out,
  // not written as false, so readers must take its absence for false.
  if (const Canvas* root = rect ? Canvas::RootOf(object) : nullptr;
      root != nullptr && root->Mode() == CanvasMode::World) {
    json += R"(,"world":true)";
  }
  if (const std::optional<Rect> words = Inspection::WordsRect(object))
    json += R"(,"words":)" + WindowRect(*words);
  return json + '}';
}

}  // namespace

std::vector<SceneObject*> ActiveObjects() {
  std::vector<SceneObject*> active;
  Collect(Scenes::Roots(), active);
  return active;
}

std::string DumpActiveObjects() {
  std::vector<std::string> entries;
  for (const SceneObject* object : ActiveObjects()) entries.push_back(Dump(*object));
  // With no active object this gives [].
  return fmt::format("[{}]", fmt::join(entries, ","));
}

}  // namespace paws
