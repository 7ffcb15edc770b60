/*
 * Splits UTF-8 lines into placed letters and emoji, and draws either as a bitmap. `Shape` works in
 * ems, free of any drawing size, while the rasterising functions work in pixels. They share one
 * set of open fonts, guarded by a mutex: a caller takes `LockFonts` first, keeps the lock, and
 * only then uses `OpenFonts`. The fonts are opened once and stay open, and the advances measured
 * from them are kept for later lines.
 */
#include "platform/render/raster/typeface.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "platform/content/resources.h"

namespace paws::typeface {
namespace {

// Large, so that widths in whole pixels still resolve a thousandth of an em.
constexpr int kMeasuringSize = 1000;
constexpr float kEmojiAdvance = 1.25F;  // ems
constexpr SDL_Color kWhite{255, 255, 255, 255};

constexpr char32_t kUnknown = U'?';
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kKeycap = 0x20E3;
constexpr char32_t kEmojiStyle = 0xFE0F;

bool IsFlagLetter(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }
bool IsSkinTone(char32_t c) { return c >= 0x1F3FB && c <= 0x1F3FF; }

/// Removes the first character of non-empty UTF-8 and returns it.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits of the first byte give the sequence's length, and none means ASCII. For
  // F0 9F 8C B1 there are four, the mask leaves 0, and the three following bytes add six bits each
  // to make 0x1F331.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // A stray continuation byte or an impossible lead costs one byte, so a caller's loop still moves
  // on.
  if (length == 1 || length > 4) return kUnknown;
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence stays in `text` and is read as the start of the next
    // character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kUnknown;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

// The view is a copy, so the caller's text does not move. The 0 at the end matches none of the
// emoji tests.
char32_t PeekCharacter(std::string_view text) { return text.empty() ? 0 : TakeCharacter(text); }

/// Removes what belongs to the emoji that began with `first`.
void TakeRestOfEmoji(char32_t first, std::string_view& text) {
  // A flag is a pair of letters. At most one more is taken, so four in a row make two flags.
  if (IsFlagLetter(first) && IsFlagLetter(PeekCharacter(text))) TakeCharacter(text);
  for (char32_t next = PeekCharacter(text);
       next == kEmojiStyle || next == kKeycap || next == kJoiner || IsSkinTone(next);
       next = PeekCharacter(text)) {
    TakeCharacter(text);
    // A joiner binds whatever character follows it into the same emoji; the loop then goes on with
    // that one's own modifiers.
    if (next == kJoiner && !text.empty()) TakeCharacter(text);
  }
}

using FontFile = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// Where the fonts are.
struct FontFiles {
  std::filesystem::path letters;
  std::filesystem::path emoji;
};

std::filesystem::path Locate(std::string_view name) {
  const std::string path = fmt::format("Fonts/{}", name);
  // A file that is not found is still tried by its plain path, so that a failure in `Open` can
  // name it.
  return Resources::Locate(path).value_or(path);
}

FontFiles LocateFonts() {
  return {.letters = Locate("Quicksand-Bold.ttf"), .emoji = Locate("NotoColorEmoji.ttf")};
}

FontFile Open(const std::filesystem::path& file) {
  FontFile font(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
  if (!font)
    throw std::runtime_error(
        fmt::format("cannot open the font {}: {}", file.string(), TTF_GetError()));
  return font;
}

struct Library {
  Library() {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  }
  ~Library() { TTF_Quit(); }
};

/// The open fonts, and the measures taken from them so far.
class Fonts {
 public:
  explicit Fonts(const FontFiles& files)
      : _measuring(Open(files.letters)), _drawing(Open(files.letters)), _emoji(Open(files.emoji)) {
    // Hinting would pull outlines to the pixel grid, which distorts widths and the placing between
    // pixels.
    TTF_SetFontHinting(_measuring.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(_drawing.get(), TTF_HINTING_NONE);
  }

  TTF_Font* Emoji() const { return _emoji.get(); }
  TTF_Font* Letters(int size) {
    // `_drawingSize` must match the font's real size, as it decides whether the font is resized.
    // Measuring has its own font, so this cannot upset `Advance`.
    if (std::exchange(_drawingSize, size) != size) TTF_SetFontSize(_drawing.get(), size);
    return _drawing.get();
  }

  bool HasLetter(char32_t c) const { return TTF_GlyphIsProvided32(_measuring.get(), c) != 0; }
  bool HasEmoji(char32_t c) const { return TTF_GlyphIsProvided32(_emoji.get(), c) != 0; }

  /// How far the pen moves over one letter or a kerned pair, in ems.
  float Advance(char32_t first, char32_t second = 0) {
    // Both characters form one key, the first in the upper 32 bits. A second of 0 stands for a
    // letter alone.
    const auto [entry, added] = _advances.try_emplace(std::uint64_t{first} << 32 | second);
    if (added)
      entry->second =
          static_cast<float>(FencedWidth(first, second) - FencedWidth(0, 0)) / kMeasuringSize;
    return entry->second;
  }

 private:
  /// The library measures ink, not the pen's way; between two bars these differ by a constant.
  int FencedWidth(char32_t first, char32_t second) const {
    std::vector<Uint16> text;
    for (const char32_t c : {U'|', first, second, U'|'}) {
      // Zeros are left out, so `FencedWidth(0, 0)` measures the two bars alone.
      if (c != 0) text.push_back(static_cast<Uint16>(c));
    }
    text.push_back(0);
    int width = 0;
    TTF_SizeUNICODE(_measuring.get(), text.data(), &width, nullptr);
    return width;
  }

  // Must stay the first member: the library has to start before the fonts open and stop after they
  // have closed.
  Library _library;
  FontFile _measuring;
  FontFile _drawing;
  FontFile _emoji;
  int _drawingSize = kMeasuringSize;
  std::unordered_map<std::uint64_t, float> _advances;
};

std::mutex fontsMutex;
// Set only once the fonts are open, so that `LockFonts` can skip finding the files without holding
// the lock.
std::atomic<bool> areFontsOpen = false;

/// Needs `fontsMutex`.
std::optional<Fonts>& OpenedFonts() {
  static std::optional<Fonts> fonts;
  return fonts;
}

/// Holds the fonts while it lives, and opens them on first use. Their files are found before the
/// lock is taken: finding takes the resources' lock, which a worker that builds an asset holds
/// while it asks here whether a sprite's name is an emoji.
[[nodiscard]] std::unique_lock<std::mutex> LockFonts() {
  std::optional<FontFiles> files;
  if (!areFontsOpen) files = LocateFonts();
  std::unique_lock lock(fontsMutex);
  // Several threads may have found the files at once; the first to get the lock opens them and the
  // others drop their paths. If opening throws, the flag stays false and the next call tries
  // again.
  if (!OpenedFonts()) {
    OpenedFonts().emplace(files.value());
    areFontsOpen = true;
  }
  return lock;
}

/// Needs `LockFonts`.
Fonts& OpenFonts() { return *OpenedFonts(); }

/// Grows the white shape in `ink` by `radius` pixels all round.
void Thicken(Bitmap& ink, int radius) {
  const glm::ivec2 size = ink.Size();
  // One more than the reach, meaning that no ink in this column is near enough to matter.
  const int far = radius + 1;
  std::vector<int> vertical(static_cast<std::size_t>(size.x) *
                            size.y);  // to the column's nearest ink
  const auto gap = [&](int x, int y) -> int& {
    return vertical[static_cast<std::size_t>(y) * size.x + x];
  };
  for (int x = 0; x < size.x; ++x) {
    for (int y = 0, distance = far; y < size.y; ++y) {
      // Half-covered pixels count as ink or not at all; the later shrinking makes the edge soft
      // again. This pass finds the nearest ink above, the next one also the nearest below.
      distance = ink.At(x, y).a > 127 ? 0 : std::min(distance + 1, far);
      gap(x, y) = distance;
    }
    for (int y = size.y - 2; y >= 0; --y) gap(x, y) = std::min(gap(x, y), gap(x, y + 1) + 1);
  }

  // Each column's ink covers a stretch of every row within reach: a chord of the pen's circle.
  std::vector<int> halfChords(far);
  // `radius * far` is a little over the radius squared, which rounds the circle out. A radius of 3
  // gives half chords of 3, 3, 2 and 1. As `i` stops at `radius`, the root is never of a negative
  // number.
  for (int i = 0; i < far; ++i) halfChords[i] = static_cast<int>(std::sqrt(radius * far - i * i));
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // This also keeps `far` from being used as an index, which would be one past the end of
      // `halfChords`.
      if (gap(x, y) == far) continue;
      const int from = std::max(x - halfChords[gap(x, y)], 0);
      const int to = std::min(x + halfChords[gap(x, y)] + 1, size.x);
      // Writing into `ink` is harmless here, since the distances were all taken beforehand and new
      // ink does not spread again.
      std::fill_n(&ink.At(from, y), to - from, Pixel(255));
    }
  }
}

/// The multiple of `kOversampling` at or above `length`, in whole pixels.
int PixelsToCover(int length) {
  // With an oversampling of 3, a length of 7 gives 3 pixels and -7 gives -2.
  return static_cast<int>(std::ceil(static_cast<float>(length) / kOversampling));
}

}  // namespace

std::vector<Glyph> Shape(std::string_view line) {
  const std::unique_lock lock = LockFonts();
  Fonts& fonts = OpenFonts();
  std::vector<Glyph> glyphs;
  // No glyph takes less than one byte, so this is always enough.
  glyphs.reserve(line.size());
  float pen = 0;
  char32_t previous = 0;
  while (!line.empty()) {
    const std::string_view start = line;
    char32_t character = TakeCharacter(line);
    // Control characters leave no glyph and do not break the kerning between their neighbours.
    if (character < U' ') continue;
    // Printable ASCII is a letter without asking the font. A digit that the emoji font also has
    // therefore stays a letter unless the emoji style mark follows it.
    const bool isLetter = character <= U'~' || fonts.HasLetter(character);
    if ((!isLetter || PeekCharacter(line) == kEmojiStyle) && fonts.HasEmoji(character)) {
      TakeRestOfEmoji(character, line);
      glyphs.push_back({.emoji = start.substr(0, start.size() - line.size()),
                        .x = pen,
                        .advance = kEmojiAdvance});
      // No kerning reaches across an emoji.
      previous = 0;
    } else {
      if (!isLetter) character = kUnknown;
      const float advance = fonts.Advance(character);
      // The pair's width less both single widths is the kerning. With 0.7 for each letter and 1.32
      // for the pair, the pen moves back by 0.08 ems.
      if (previous != 0)
        pen += fonts.Advance(previous, character) - fonts.Advance(previous) - advance;
      glyphs.push_back({.letter = character, .emoji = {}, .x = pen, .advance = advance});
      previous = character;
    }
    pen += glyphs.back().advance;
  }
  return glyphs;
}

bool IsEmoji(std::string_view text) {
  if (text.empty()) return false;
  // Must be worked out before `text` is consumed. It keeps a name like "7" from being an emoji,
  // and plain names return without opening the fonts.
  const bool isAscii = std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
  const char32_t first = TakeCharacter(text);
  TakeRestOfEmoji(first, text);
  // Anything left over means more than a single emoji.
  if (isAscii || !text.empty()) return false;
  const std::unique_lock lock = LockFonts();
  return OpenFonts().HasEmoji(first);
}

Bitmap RasteriseEmoji(std::string_view emoji) {
  const std::unique_lock lock = LockFonts();
  const Bitmap cell =
      Bitmap::Take(TTF_RenderUTF8_Blended(OpenFonts().Emoji(), std::string(emoji).c_str(), kWhite));
  // Takes the middle of the cell: one of 136x128 loses 4 columns on either side.
  return cell.Cut((cell.Size() - kEmojiSize) / 2, glm::ivec2(kEmojiSize));
}

LetterImage RasteriseLetter(const LetterKey& key) {
  const std::unique_lock lock = LockFonts();
  TTF_Font* font = OpenFonts().Letters(key.size);
  glm::ivec2 low(0);
  glm::ivec2 high(0);
  TTF_GlyphMetrics32(font, key.letter, &low.x, &high.x, &low.y, &high.y, nullptr);
  // A blank has no ink; its empty bitmap tells the caller that there is nothing to draw.
  if (low.x >= high.x || low.y >= high.y) return {};
  const Bitmap cell = Bitmap::Take(TTF_RenderGlyph32_Blended(font, key.letter, kWhite));
  // The metrics count upwards from the baseline, but the cell counts rows down from its top. Ink
  // left of the pen widens the cell, which moves the pen right by as much.
  const glm::ivec2 penInCell(std::max(-low.x, 0), std::max(TTF_FontAscent(font), high.y));

  // Room for the outline and one final pixel of clear border.
  const int margin = key.outline + kOversampling;
  // Rounded up to whole final pixels, so that the pen stands on a pixel corner after shrinking.
  // With a margin of 7 and `low.x` of 2, the 5 large pixels needed become 2 final ones, or 6
  // large.
  const glm::ivec2 pen(PixelsToCover(margin - low.x), PixelsToCover(margin + high.y));
  const glm::ivec2 size =
      pen + glm::ivec2(PixelsToCover(high.x + key.shift + margin), PixelsToCover(margin - low.y));
  Bitmap large(size * kOversampling);
  // Leads from a point in the cell to one in `large`. A shift of 1 moves the letter by a third of
  // a final pixel.
  const glm::ivec2 offset = pen * kOversampling + glm::ivec2(key.shift, 0) - penInCell;
  // The cell may reach beyond `large` on any side, so only the overlap is copied.
  const glm::ivec2 from = glm::max(-offset, 0);
  const glm::ivec2 to = glm::min(cell.Size(), large.Size() - offset);
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) large.At(x + offset.x, y + offset.y) = cell.At(x, y);
  }
  // Has to come before the shrinking, which smooths the hard edge that this leaves.
  if (key.outline > 0) Thicken(large, key.outline);
  return {large.Shrunk(size), pen};
}

}  // namespace paws::typeface
