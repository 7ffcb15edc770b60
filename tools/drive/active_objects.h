#pragma once

#include <string>
#include <vector>

namespace paws {

class SceneObject;

/// Of every scene, each before its children.
std::vector<SceneObject*> ActiveObjects();

/// One line of JSON: an array of the active objects, each with `name`, `path`, `components` and
/// `position`, and where it has them `rect` (left, top, width and height in window pixels) with
/// `visible` (shown by its canvas, not faded out, and on the screen) and `world` (true on a canvas
/// that stands in the world), `text` with `words` (the rectangle that its words take), and
/// `tappable`.
std::string DumpActiveObjects();

}  // namespace paws
