#pragma once

// Private to the platform.

#include <vector>

#include "platform/animation/animator_graph.h"
#include "platform/scene/component.h"

namespace paws {

/// Mixes clips and writes the result to the objects they key. A property belongs to the pose only
/// while a clip keys it: its rest value is taken when that begins and put back when it ends.
class AnimatorPose {
 public:
  AnimatorPose(const AnimatorGraph& graph, SceneObject& root);

  /// Mixes a clip into the current layer; the weights within a layer add up to at most 1.
  void Mix(const AnimatorGraph::Clip& clip, float time, float weight);
  /// Makes what is mixed so far the base of the next layer.
  void EndLayer();
  /// Writes what was mixed since the last call, and puts everything else to rest.
  void Apply();

 private:
  struct Target {
    KeyedProperty property;
    Ref<Transform> transform;
    Ref<Tintable> tinted;
    Vec4 rest{0};
    Vec4 base{0};
    Vec4 value{0};
    bool isHeld = false;
    bool isMixed = false;

    /// The value that leaves the property at rest.
    Vec4 Neutral() const;
    void TakeRest();
    void Write(Vec4 keyed) const;
  };

  std::vector<Target> _targets;
};

}  // namespace paws
