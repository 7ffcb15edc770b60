#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace paws {

class Content;
struct Picture;

/// The edges of a nine-sliced picture that do not stretch, in the picture's own units.
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

/// A picture, as a cheap value that may be empty. Content names it by the path of an SVG below
/// Sprites/ ("Ui/Panel") or by an emoji itself ("🌱"). It is rasterised only when drawn, at the size
/// it is drawn, so it needs no GPU and may be loaded on any thread.
class Sprite {
 public:
  Sprite() = default;

  /// An empty name gives the empty sprite. Throws when there is no such picture.
  static Sprite Load(std::string_view name);

  explicit operator bool() const { return _picture != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Name() const;
  /// In reference units: an SVG's `width` and `height`, 128x128 for an emoji, zero when empty.
  Vec2 Size() const;
  /// From the SVG's root element: `data-border="ALL"` or `data-border="LEFT BOTTOM RIGHT TOP"`.
  SpriteBorder Border() const;

 private:
  friend class DrawList;

  const Picture* _picture = nullptr;  // lives as long as the process
};

void Read(const Content& content, Sprite& sprite);

}  // namespace paws
