#pragma once

// Private to the platform: an animator controller as it is played.

#include <string>
#include <vector>

#include "platform/animation/easing.h"
#include "platform/core/math.h"

namespace paws {

class Content;
class StateMachineBehaviour;

enum class KeyedProperty { position, rotation, scale, color };
PAWS_ENUM_NAMES(KeyedProperty, position, rotation, scale, color)

struct AnimatorGraph {
  static constexpr int kNone = -1;

  /// One property of one object. Everything else refers to these lists by index.
  struct Channel {
    std::string path;
    KeyedProperty property;
    bool operator==(const Channel&) const = default;
  };
  struct Key {
    float time;
    Vec4 value;
    Easing easing;
  };
  struct Track {
    size_t channel;
    std::vector<Key> keys;
    Vec4 Sample(float time) const;
  };
  struct ClipEvent {
    float time;
    std::string name;
  };
  struct Clip {
    std::string name;
    float length = 1;
    bool loops = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;
  };
  struct Parameter {
    std::string name;
    int hash;
    /// Flags and triggers are 0 or 1.
    float initial;
    bool isTrigger;
  };
  struct Condition {
    int parameter;
    bool above;
    float threshold;
  };
  struct Transition {
    int from = kNone;
    int to = 0;
    std::vector<Condition> conditions;
    float blendSeconds = 0;
    bool atEnd = false;
    bool isTriggered = false;
  };
  struct State {
    std::string name;
    int hash = 0;
    int clip = 0;
    float speed = 1;
    /// Each of them multiplies the speed.
    std::vector<int> speedParameters;
    std::vector<StateMachineBehaviour*> behaviours;
  };
  struct Layer {
    std::string name;
    float weight = 1;
    std::vector<State> states;
    std::vector<Transition> transitions;
  };

  std::vector<Channel> channels;
  std::vector<Parameter> parameters;
  std::vector<Clip> clips;
  std::vector<Layer> layers;
};

}  // namespace paws
