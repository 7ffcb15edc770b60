#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/content/resources.h"
#include "platform/scene/component.h"

namespace paws {

class Animator;
struct AnimatorGraph;

struct AnimatorStateInfo {
  std::string_view name;
  int nameHash = 0;
  /// 1 at the end of the clip; it goes on rising.
  float normalizedTime = 0;
  int layer = 0;
};

/// Callbacks that a state lists under "behaviours". They are shared by every animator.
class StateMachineBehaviour : public Asset {
 public:
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

/// Parameters, clips and layers of states; docs/content.md gives the format.
class AnimatorController final : public Asset {
 public:
  static void Describe(Schema<AnimatorController>& schema);

  const AnimatorGraph& Graph() const { return *_graph; }

 private:
  bool Compile();

  // As written: the parts refer to each other, so they are read together by `Compile`.
  std::optional<Content> _parameters;
  std::optional<Content> _clips;
  std::optional<Content> _layers;
  std::shared_ptr<AnimatorGraph> _graph;
};

/// Plays a controller's clips on its object and the named objects below it. Deactivating the object
/// sends every layer back to its first state and resets the parameters; disabling the component
/// only pauses it. Naming a state, parameter or layer that the controller lacks throws.
class Animator final : public Component {
 public:
  static void Describe(Schema<Animator>& schema);
  /// The number by which a name may be given instead.
  static int Hash(std::string_view name);

  Animator();
  ~Animator() override;

  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  /// Stays set until a transition takes it.
  void SetTrigger(std::string_view name) { SetTrigger(Hash(name)); }
  void SetTrigger(int nameHash);
  void ResetTrigger(std::string_view name);

  /// Enters a state at once, from its start, on the layer that has it.
  void Play(std::string_view state) { Play(Hash(state)); }
  void Play(int stateHash);
  AnimatorStateInfo CurrentState(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;

  int LayerIndex(std::string_view name) const;
  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  /// Raised with the name of each clip event that is passed.
  Event<std::string_view> onClipEvent;

  /// Brings the pose of every "lazy" animator up to date; the renderer calls it before drawing.
  static void PoseLazyAnimators();

 private:
  class Player;
  struct List;

  void OnEnabled() override;
  void OnDisabled() override;
  Player& GetPlayer() const;
  [[noreturn]] void ThrowUnknown(std::string_view kind, std::string_view name) const;

  AnimatorController* _controller = nullptr;
  float _speed = 1;
  bool _realTime = false;
  /// Its states and events run every frame, but its joints move only in frames that are drawn.
  bool _lazy = false;
  bool _isListed = false;
  mutable std::unique_ptr<Player> _player;
};

}  // namespace paws
