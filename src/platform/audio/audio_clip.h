#pragma once

#include <string>

namespace paws {

class Content;

/// A sound, by its path without extension, such as "Sounds/Click". Empty unless set.
struct AudioClip {
  std::string path;

  explicit operator bool() const { return !path.empty(); }
  std::string FileName() const { return path + ".ogg"; }
};

void Read(const Content& content, AudioClip& clip);

}  // namespace paws
