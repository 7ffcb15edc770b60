/*
 * Lets a sprite be a mere pointer to a shared picture, with an empty one standing in when there is
 * none.
 */
#include "platform/render/sprite.h"

#include "platform/content/content.h"
#include "platform/render/raster/picture.h"

namespace paws {
namespace {

const Picture& OrNothing(const Picture* picture) {
  // Static, because `Name` hands out a reference into it.
  static const Picture kNothing;
  return picture != nullptr ? *picture : kNothing;
}

}  // namespace

Sprite Sprite::Load(std::string_view name) {
  Sprite sprite;
  if (!name.empty()) sprite._picture = &Picture::Named(name);
  return sprite;
}

const std::string& Sprite::Name() const { return OrNothing(_picture).name; }

Vec2 Sprite::Size() const { return OrNothing(_picture).size; }

SpriteBorder Sprite::Border() const { return OrNothing(_picture).border; }

void Read(const Content& content, Sprite& sprite) {
  const std::string name = content.IsNull() ? "" : content.String();
  try {
    // If loading throws, the assignment does not happen and `sprite` keeps its old value.
    sprite = Sprite::Load(name);
  } catch (const std::runtime_error& error) {
    content.Fail(error.what());
  }
}

}  // namespace paws
