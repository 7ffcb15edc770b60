/*
 * Turns content values into C++ values, and names into enum values, colors and scene objects. The
 * scalar overloads rely on the checked getters of Content, and the vector, color and enum readers
 * build on those. Whatever does not fit ends in a ContentError about the value at hand. Object
 * references are searched for outwards from the owner that the content carries, so they need
 * content that has one.
 */
#include "platform/content/readers.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/scene/lifecycle.h"
#include "platform/scene/scenes.h"

namespace paws {
namespace {

constexpr std::string_view kPalettePath = "Configs/Palette";

template <int Size>
void ReadVector(const Content& content, glm::vec<Size, float>& value) {
  if (content.IsNumber()) {
    // One number fills every part, so a scale of 2 means (2, 2, 2).
    value = glm::vec<Size, float>(content.As<float>());
    return;
  }
  const auto parts = content.As<std::array<float, Size>>();
  for (int i = 0; i < Size; ++i) value[i] = parts.at(i);
}

std::optional<Color> ParseHexColor(std::string_view text) {
  constexpr size_t kRgb = 7;
  constexpr size_t kRgba = 9;
  if (text.size() != kRgb && text.size() != kRgba) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so in "#12G456" it ends short of
  // the end and the text is refused.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  if (text.size() == kRgb) return Color::Hex(bits);
  // The last two digits are the alpha: "#FF000080" splits into FF0000 and 0x80, which is 128 / 255
  // or about 0.5.
  return Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

}  // namespace

void Read(const Content& content, bool& value) { value = content.Bool(); }
void Read(const Content& content, int64_t& value) { value = content.Integer(); }
void Read(const Content& content, float& value) { value = static_cast<float>(content.Number()); }
void Read(const Content& content, double& value) { value = content.Number(); }
void Read(const Content& content, std::string& value) { value = content.String(); }
void Read(const Content& content, Vec2& value) { ReadVector(content, value); }
void Read(const Content& content, Vec3& value) { ReadVector(content, value); }
void Read(const Content& content, Vec4& value) { ReadVector(content, value); }

void Read(const Content& content, int& value) {
  value = Saturate(content.Integer());
  // An int cannot hold 3000000000, so what was stored differs from the original and the number is
  // refused instead of being altered unnoticed.
  if (value != content.Integer()) content.Expected("a 32-bit whole number");
}

void Read(const Content& content, Color& value) {
  const std::string& text = content.String();
  std::optional<Color> color;
  if (text.starts_with('#')) {
    color = ParseHexColor(text);
  } else if (const Content palette = Resources::Open(kPalettePath); palette.Has(text)) {
    // A palette entry must itself be a hex color; it is not looked up as another name.
    color = ParseHexColor(palette[text].String());
  }
  if (!color) content.Expected(fmt::format("#RRGGBB, #RRGGBBAA or a name from {}", kPalettePath));
  value = *color;
}

int ReadEnum(const Content& content, const EnumNames& names) {
  // Content that is no text takes the same path as an unknown name, so both errors list the valid
  // names.
  const auto value = content.IsString() ? names.Find(content.String()) : std::nullopt;
  if (!value) content.Expected(fmt::format("one of {}", names.CommaSeparated()));
  return *value;
}

SceneObject& ResolveObject(const Content& content) {
  const std::string& path = content.String();
  SceneObject* owner = content.Owner();
  if (owner == nullptr) content.Fail("only a component can refer to a scene object");
  if (path == ".") return *owner;
  // At a root there is no parent, so ".." falls through to the search below.
  if (path == ".." && owner->Parent() != nullptr) return *owner->Parent();

  std::vector<SceneObject*> found;
  // The search widens by one ancestor at a time and stops at the first scope with a match, so a
  // nearby object hides one of the same name further out.
  for (SceneObject* scope = owner; scope != nullptr && found.empty(); scope = scope->Parent()) {
    found = FindNearest({scope}, path);
  }
  // Last come all the roots of the scene, which reaches objects outside the owner's own tree.
  if (found.empty()) found = FindNearest(owner->GetScene().Roots(), path);
  if (found.empty()) {
    content.Fail(fmt::format("no object \"{}\" is found from {}", path, owner->Path()));
  }
  // Several matches in the same scope are an error, not a silent choice of the first; the message
  // gives the paths of two of them.
  if (found.size() > 1) {
    content.Fail(fmt::format("\"{}\" could be {} or {}", path, found[0]->Path(), found[1]->Path()));
  }
  return *found.front();
}

void FailMissingComponent(const Content& content, const std::type_info& type) {
  // Resolves the reference again to name the object in the message, so it must be one that
  // ResolveObject can find.
  content.Fail(fmt::format("{} has no {}", ResolveObject(content).Path(), TypeName(type)));
}

}  // namespace paws
