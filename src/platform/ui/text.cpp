/*
 * Breaks a string into lines, finds a font size at which they fit the rectangle, and draws them
 * with an optional shadow and outline. Typeset does the measuring and keeps its result, which
 * Draw, WordsRect and Arrange all read. When a side follows the words, Arrange writes the measured
 * length back to the rectangle.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <limits>

#include "platform/content/schema.h"
#include "platform/render/draw_list.h"
#include "platform/render/font.h"

namespace paws {
namespace {

constexpr Color kInk = Color::Hex(0x3B2F4A);
constexpr float kUnlimited = std::numeric_limits<float>::max();
constexpr float kShrinkStep = 0.94F;
/// Of the size asked for. Words that do not fit even then overflow.
constexpr float kSmallestShare = 0.4F;
// Overshoots of up to this much still count as fitting, and Arrange ignores differences smaller
// than this.
constexpr float kSlack = 0.5F;

}  // namespace

void Text::Describe(Schema<Text>& schema) {
  schema.Extends<Graphic>();
  schema.Field("text", &Text::_text);
  schema.Field("size", &Text::_size).Positive();
  schema.Field("align", &Text::_align);
  schema.Field("wrap", &Text::_wrap);
  schema.Field("fit", &Text::_fit);
  schema.Field("lineSpacing", &Text::_lineSpacing).Positive();
  schema.Field("outline", &Text::_outline).AtLeast(0);
  schema.Field("outlineColor", &Text::_outlineColor);
  schema.Field("shadow", &Text::_shadow);
  schema.Field("shadowColor", &Text::_shadowColor);
  schema.Operation("SetText", &Text::SetText);
}

Text::Text() : _outlineColor(kInk), _shadowColor(kInk) {
  SetColor(kInk);
  SetRaycastTarget(false);
}

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _typesetFor.reset();
}

// The kept block depends on the room alone and is dropped by SetText. Code that changes the size,
// wrapping or spacing after the first call must reset `_typesetFor` too.
const Text::Block& Text::Typeset() const {
  Vec2 room = GetRect().Size();
  // A side that follows the words, or that was given no length, sets no limit.
  if (_fit == TextFit::Width || room.x <= 0) room.x = kUnlimited;
  if (_fit == TextFit::Height || room.y <= 0) room.y = kUnlimited;
  if (_typesetFor == room) return _block;
  _typesetFor = room;
  // From size 44 this tries 44, 41.4, 38.9 and so on, down to about 18.5. If none fits, the last
  // block tried stays. The size is positive, so at least one block is made.
  for (float size = _size; size >= _size * kSmallestShare; size *= kShrinkStep) {
    _block = Break(size, _wrap ? room.x : kUnlimited);
    if (_block.size.x - kSlack <= room.x && _block.size.y - kSlack <= room.y) break;
  }
  return _block;
}

Text::Block Text::Break(float fontSize, float width) const {
  Block block;
  block.fontSize = fontSize;
  const std::string_view text = _text;
  const auto wordEnd = [text](size_t from) {
    return std::min(text.find_first_of(" \n", from), text.size());
  };
  // The `<=` gives empty text one empty line, and text that ends in a newline an empty last line.
  // There is therefore always a line, and the count of gaps below cannot go negative.
  for (size_t start = 0; start <= text.size();) {
    size_t end = wordEnd(start);
    // Takes in one more word as long as the line still fits. With room for "big red" but not for
    // the whole of "big red cat", the lines are "big red" and "cat". The first word is taken
    // unmeasured, so one that is too wide gets a line to itself and is never split.
    while (end < text.size() && text[end] == ' ') {
      const size_t longer = wordEnd(end + 1);
      if (Font::Width(text.substr(start, longer - start), fontSize) - kSlack > width) break;
      end = longer;
    }
    const std::string_view line = text.substr(start, end - start);
    block.lines.push_back({std::string(line), Font::Width(line, fontSize)});
    block.size.x = std::max(block.size.x, block.lines.back().width);
    // Skips the space or newline that ended the line.
    start = end + 1;
  }
  const auto gaps = static_cast<float>(block.lines.size() - 1);
  // The first line counts as one font size high, and each further one adds a spaced line height.
  block.size.y = fontSize + gaps * Font::LineHeight(fontSize) * _lineSpacing;
  return block;
}

std::optional<Rect> Text::WordsRect() const {
  if (_text.empty()) return std::nullopt;
  const Block& block = Typeset();
  const Rect rect = GetRect().LocalRect();
  // In a rectangle 100 high, a block of 40 with `point.y` at 0.5 starts 30 below the top edge.
  const float top = rect.max.y - (rect.Size().y - block.size.y) * (1 - _align.point.y);
  float widest = 0;
  for (const Line& line : block.lines) widest = std::max(widest, line.width);
  const float left = rect.min.x + (rect.Size().x - widest) * _align.point.x;
  return Rect{{left, top - block.size.y}, {left + widest, top}};
}

void Text::Draw(DrawList& list, float alpha) {
  const Color color = DrawnColor(alpha);
  if (_text.empty() || color.a <= 0) return;
  const Block& block = Typeset();
  const Rect rect = GetRect().LocalRect();
  const float top = rect.max.y - (rect.Size().y - block.size.y) * (1 - _align.point.y);
  // Capitals are centred in the first em of the block.
  const float firstBaseline = top - (block.fontSize + Font::CapHeight(block.fontSize)) * 0.5F;
  // Outline and shadow shrink with the letters: text of size 44 set at 22 gets half of each.
  const float shrink = block.fontSize / _size;
  const auto drawLines = [&](float drop, Color fill, Color outline) {
    float y = firstBaseline - drop;
    for (const Line& line : block.lines) {
      const float x = rect.min.x + (rect.Size().x - line.width) * _align.point.x;
      list.AddText(line.text, {x, y},
                   {block.fontSize, fill, _outline * shrink, outline, drop != 0});
      y -= Font::LineHeight(block.fontSize) * _lineSpacing;
    }
  };
  // Carries the text's own alpha over to the outline and shadow, so that all of them fade
  // together.
  const Color fade = Color().WithAlpha(color.a);
  // Added before the letters, so that they lie over the shadow.
  if (_shadow != 0) drawLines(_shadow * shrink, _shadowColor * fade, _shadowColor * fade);
  drawLines(0, color, _outlineColor * fade);
}

// Arrange treats whatever is not Width as Height, so text that fits neither side must stay
// unregistered.
void Text::OnEnabled() { SetArranged(_fit != TextFit::None); }

void Text::OnDisabled() { SetArranged(false); }

// Returns whether the size changed. Typeset sets no limit on the fitted side, so the new length
// leaves the kept block valid and a second call finds nothing to do.
bool Text::Arrange() {
  const int axis = _fit == TextFit::Width ? 0 : 1;
  const float wanted = Typeset().size[axis];
  Vec2 size = GetRect().Size();
  if (std::abs(size[axis] - wanted) < kSlack) return false;
  size[axis] = wanted;
  GetRect().SetSize(size);
  return true;
}

}  // namespace paws
