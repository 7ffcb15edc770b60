#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/ui/alignment.h"
#include "platform/ui/arranged.h"
#include "platform/ui/graphic.h"

namespace paws {

/// Which side of a text's rectangle follows its words.
enum class TextFit { None, Width, Height };
PAWS_ENUM_NAMES(TextFit, None, Width, Height)

/// UTF-8 lettering, emoji included. It wraps at spaces and shrinks until it fits its rectangle.
/// Unless told otherwise it is centred, in ink, and takes no hits.
class Text final : public Graphic, private Arranged {
 public:
  struct Line {
    std::string text;
    float width = 0;
  };
  /// The words as they are drawn.
  struct Block {
    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 size{0};
  };

  static void Describe(Schema<Text>& schema);
  Text();

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  void SetNumber(int64_t number) { SetText(std::to_string(number)); }

  const Block& Typeset() const;
  /// The part of its rectangle that the words take, in its local units; none without words.
  std::optional<Rect> WordsRect() const;
  void Draw(DrawList& list, float alpha) override;
  bool IsHitAt(Vec2 /*local*/) const override { return !_text.empty(); }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  bool Arrange() override;
  Block Break(float fontSize, float width) const;

  std::string _text;
  float _size = 44;
  Alignment _align;
  bool _wrap = true;
  TextFit _fit = TextFit::None;
  float _lineSpacing = 1;
  float _outline = 0;
  Color _outlineColor;
  float _shadow = 0;  // how far below the letters
  Color _shadowColor;

  mutable Block _block;
  mutable std::optional<Vec2> _typesetFor;  // the room that `_block` was made for
};

}  // namespace paws
