/*
 * Steps the game's main loop from tests, builds scene objects from JSON text, and records log
 * lines and started clips. Both recorders fill a member from a callback registered in their
 * constructor.
 */
#include "support/testing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/audio/audio_source.h"
#include "platform/content/content.h"
#include "platform/content/template.h"
#include "platform/scene/main_loop.h"

namespace paws::test {

int Size(int modest, int full) { return std::getenv("PAWS_FULL_SIZE") != nullptr ? full : modest; }

void RunFrames(int count) {
  for (int i = 0; i < count; ++i) MainLoop::Step();
}

void RunSeconds(double seconds) {
  RunFrames(static_cast<int>(std::lround(seconds / MainLoop::kFrameSeconds)));
}

SceneObject& Build(std::string_view json, SceneObject* parent) {
  return Content::Parse(json, "test").As<Template>().Instantiate(parent);
}

LogCapture::LogCapture()
    : _observer([this](LogLevel level, std::string_view line) {
        const std::lock_guard lock(_mutex);
        _lines.emplace_back(level, line);
      }) {}

PlayedClips::PlayedClips() {
  AudioSource::OnPlayed().Add(
      this, [this](const AudioClip& clip, float) { _paths.push_back(clip.path); });
}

PlayedClips::~PlayedClips() { AudioSource::OnPlayed().RemoveAll(this); }

// An empty `text` is found in every line, so the default counts all lines of the level.
int LogCapture::Count(LogLevel level, std::string_view text) const {
  const std::lock_guard lock(_mutex);
  return static_cast<int>(std::ranges::count_if(_lines, [&](const auto& line) {
    return line.first == level && line.second.find(text) != std::string::npos;
  }));
}

}  // namespace paws::test
