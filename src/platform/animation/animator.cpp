/*
 * Plays an animator controller, with one current state for each layer. In a frame, the shared list
 * steps its active animators: due transitions are taken, used triggers cleared, playback advanced
 * with its events and callbacks, and the pose written. Lazy animators are stepped too, but their
 * pose waits for PoseLazyAnimators. Callbacks can change the state or disable the animator in the
 * middle of a step, so the code checks for both after calling out. Parameters, layers and pose
 * live in a Player that is made on first use.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/animation/animator_pose.h"
#include "platform/content/schema.h"
#include "platform/core/immortal.h"
#include "platform/core/time.h"
#include "platform/scene/main_loop.h"

namespace paws {

/// One animator's way through its controller.
class Animator::Player {
 public:
  using Graph = AnimatorGraph;

  // The seconds run on over all loops without wrapping, because event times and the end of the
  // clip are judged by the total.
  struct Playback {
    int state = 0;
    double seconds = 0;
  };
  // The previous state is kept so that it can play on while it fades out under the current one.
  struct LayerState {
    float weight = 1;
    Playback current;
    Playback previous;
    float blendSeconds = 0;
    float blendLeft = 0;
    /// How many events the clip has passed, over all its loops.
    size_t eventsPassed = 0;
    /// Rises with each state entered, so that a step notices when a callback has moved on.
    unsigned entry = 0;
    // Whether OnStateEnter has gone out; a state left before that gets no OnStateExit either.
    bool wasAnnounced = false;
    // Set when a trigger led here. DueTransition then holds the state until its clip's events have
    // passed.
    bool wasTriggered = false;
  };

  Player(Animator& animator, const Graph& graph)
      : graph(graph),
        layers(graph.layers.size()),
        _animator(animator),
        _pose(graph, animator.Object()) {
    Reset();
  }

  // Puts parameters, layer weights and states back to the controller's initial ones, with state 0
  // current in each layer. The entry number rises instead of starting over, so that a step under
  // way notices the reset.
  void Reset() {
    _values.clear();
    for (const Graph::Parameter& parameter : graph.parameters) _values.push_back(parameter.initial);
    for (size_t i = 0; i < layers.size(); ++i) {
      layers[i] = {.weight = graph.layers[i].weight, .entry = layers[i].entry + 1};
    }
    _pose.Apply();
  }

  // The values lie in the same order as the graph's parameters, so the position found in one
  // serves for the other. The result is a reference, through which the setters write.
  float& Value(int hash, std::string_view name) {
    const auto found = std::ranges::find(graph.parameters, hash, &Graph::Parameter::hash);
    if (found == graph.parameters.end()) _animator.ThrowUnknown("parameter", name);
    return _values[found - graph.parameters.begin()];
  }

  AnimatorStateInfo Info(size_t layer) const {
    const Playback& playback = layers.at(layer).current;
    const Graph::State& state = StateOf(layer, playback);
    // The time is in clip lengths and passes 1 when a clip loops: 5 seconds into a 2 second clip
    // gives 2.5.
    return {state.name, state.hash,
            static_cast<float>(playback.seconds / ClipOf(layer, playback).length),
            static_cast<int>(layer)};
  }

  // Makes the state current at once, but leaves its OnStateEnter to the next AdvanceLayer. A blend
  // of 0 seconds is a plain cut.
  void Enter(size_t layer, int state, float blendSeconds, bool triggered) {
    LayerState& now = layers[layer];
    // Taken before the layer is overwritten, since OnStateExit has to describe the state being
    // left.
    const AnimatorStateInfo left = Info(layer);
    const LayerState before = now;
    now = {.weight = now.weight,
           .current = {state},
           .previous = now.current,
           .blendSeconds = blendSeconds,
           .blendLeft = blendSeconds,
           .entry = now.entry + 1,
           .wasTriggered = triggered};
    if (!before.wasAnnounced) return;
    // Comes last, when the layer is consistent again, because a behaviour may itself enter another
    // state.
    for (auto* behaviour : StateOf(layer, before.current).behaviours)
      behaviour->OnStateExit(_animator, left);
  }

  void Advance(float seconds) {
    // A trigger is cleared only afterwards, since several layers may answer it.
    std::vector<const Graph::Transition*> triggered;
    for (size_t layer = 0; layer < layers.size(); ++layer) {
      // A layer takes at most one transition in a step.
      const Graph::Transition* transition = DueTransition(layer);
      if (transition == nullptr) continue;
      if (transition->isTriggered) triggered.push_back(transition);
      Enter(layer, transition->to, transition->blendSeconds, transition->isTriggered);
    }
    for (const Graph::Transition* transition : triggered) {
      for (const Graph::Condition& condition : transition->conditions) {
        // Only triggers of transitions that were taken are cleared; one that nothing answered
        // stays set for later steps.
        if (graph.parameters[condition.parameter].isTrigger) _values[condition.parameter] = 0;
      }
    }
    // Asked again before each layer, since a callback in the one before may have disabled the
    // animator.
    for (size_t layer = 0; layer < layers.size() && _animator.IsActiveAndEnabled(); ++layer) {
      AdvanceLayer(layer, seconds);
    }
  }

  void Pose() {
    for (size_t layer = 0; layer < layers.size(); ++layer) {
      const LayerState& now = layers[layer];
      // The previous state's share. With 0.1 of 0.4 seconds left it is 0.25, and the current state
      // gets 0.75 of the layer's weight. The test also avoids a division by zero after a cut.
      const float fading = now.blendLeft > 0 ? now.blendLeft / now.blendSeconds : 0;
      MixClip(layer, now.previous, now.weight * fading);
      MixClip(layer, now.current, now.weight * (1 - fading));
      _pose.EndLayer();
    }
    _pose.Apply();
  }

  const Graph& graph;
  std::vector<LayerState> layers;

 private:
  const Graph::State& StateOf(size_t layer, const Playback& playback) const {
    return graph.layers[layer].states[playback.state];
  }
  const Graph::Clip& ClipOf(size_t layer, const Playback& playback) const {
    return graph.clips[StateOf(layer, playback).clip];
  }

  // Picks the first transition in the layer's order that may leave the current state and whose
  // conditions all hold.
  const Graph::Transition* DueTransition(size_t layer) const {
    const LayerState& now = layers[layer];
    const Graph::Clip& clip = ClipOf(layer, now.current);
    // Without this, a second trigger could cut off a triggered clip before its events were raised.
    // The count runs over all loops, so a looping clip is held only for its first round.
    if (now.wasTriggered && now.eventsPassed < clip.events.size()) return nullptr;
    const auto holds = [this](const Graph::Condition& condition) {
      const float value = _values[condition.parameter];
      return condition.above ? value > condition.threshold : value < condition.threshold;
    };
    for (const Graph::Transition& transition : graph.layers[layer].transitions) {
      // A transition from kNone leaves any state. It may lead back into the current one only if
      // triggered; otherwise a condition that stays true would restart the state at every step.
      const bool leavesHere = transition.from == Graph::kNone
                                  ? transition.to != now.current.state || transition.isTriggered
                                  : transition.from == now.current.state;
      if (leavesHere && (!transition.atEnd || now.current.seconds >= clip.length) &&
          std::ranges::all_of(transition.conditions, holds)) {
        return &transition;
      }
    }
    return nullptr;
  }

  void AdvanceLayer(size_t layer, float seconds) {
    LayerState& now = layers[layer];
    // Compared after each callback that can enter a state. If it differs, the rest of this step
    // belongs to a state already left, and the new one begins with the next step.
    const unsigned entry = now.entry;
    if (!std::exchange(now.wasAnnounced, true)) Notify(layer, &StateMachineBehaviour::OnStateEnter);
    if (now.entry != entry) return;

    now.blendLeft = std::max(now.blendLeft - seconds, 0.0F);
    // Both states advance, so the one fading out does not freeze during the blend.
    for (Playback* playback : {&now.current, &now.previous}) {
      const Graph::State& state = StateOf(layer, *playback);
      float speed = state.speed;
      for (const int parameter : state.speedParameters) speed *= _values[parameter];
      // A negative speed counts as 0: time must not run backwards, since passed events are only
      // counted upwards.
      playback->seconds += seconds * std::max(speed, 0.0F);
    }

    const Graph::Clip& clip = ClipOf(layer, now.current);
    // Raises every event the step has reached, so a long frame may raise several, or whole loops
    // of them. Events must be in order of time, as the first one not yet due ends the loop.
    while (!clip.events.empty() && (clip.loops || now.eventsPassed < clip.events.size())) {
      const size_t loop = now.eventsPassed / clip.events.size();
      const Graph::ClipEvent& event = clip.events[now.eventsPassed % clip.events.size()];
      // For a looping clip of 2 seconds with events at 0.5 and 1.5, a count of 3 means loop 1 and
      // the second event, due at 2 + 1.5 = 3.5 seconds.
      if (now.current.seconds < static_cast<double>(loop) * clip.length + event.time) break;
      // Counted before it is raised: a listener that enters a new state starts a new count, and
      // adding to that afterwards would skip an event of the new clip.
      ++now.eventsPassed;
      _animator.onClipEvent.Raise(event.name);
      if (now.entry != entry) return;
    }
    Notify(layer, &StateMachineBehaviour::OnStateUpdate);
  }

  void Notify(size_t layer,
              void (StateMachineBehaviour::*callback)(Animator&, const AnimatorStateInfo&)) {
    for (auto* behaviour : StateOf(layer, layers[layer].current).behaviours) {
      (behaviour->*callback)(_animator, Info(layer));
    }
  }

  void MixClip(size_t layer, const Playback& playback, float weight) {
    const Graph::Clip& clip = ClipOf(layer, playback);
    // Wraps a looping clip's total into one round: 5 seconds of a 2 second clip are sampled at 1.
    const double time = clip.loops ? std::fmod(playback.seconds, clip.length) : playback.seconds;
    _pose.Mix(clip, static_cast<float>(time), weight);
  }

  Animator& _animator;
  AnimatorPose _pose;
  std::vector<float> _values;
};

/// The animators that are running, or were until lately.
struct Animator::List {
  List() { MainLoop::At(Stage::Animators).Add(this, &List::Advance); }

  void Advance() {
    // By index: a callback may enable more animators.
    for (size_t i = 0; i < all.size(); ++i) {
      Animator* animator = all[i];
      if (animator == nullptr || !animator->IsActiveAndEnabled()) continue;
      // Guarded for each animator, so that an exception ends this one's step and not the whole
      // round.
      Guarded(&animator->Object(), [animator] {
        Player& player = animator->GetPlayer();
        player.Advance((animator->_realTime ? Time::RealDelta() : Time::Delta()) *
                       animator->_speed);
        // A callback during Advance may have disabled the animator, whose pose must then be left
        // alone.
        if (!animator->_lazy && animator->IsActiveAndEnabled()) player.Pose();
      });
    }
    // Done after the loop, so that indexes hold while callbacks run. Clearing _isListed lets
    // OnEnabled add the animator again.
    std::erase_if(all, [](Animator* animator) {
      if (animator != nullptr) animator->_isListed = animator->IsActiveAndEnabled();
      return animator == nullptr || !animator->_isListed;
    });
  }

  std::vector<Ref<Animator>> all;
};

void Animator::Describe(Schema<Animator>& schema) {
  schema.Field("controller", &Animator::_controller).Required();
  schema.Field("speed", &Animator::_speed).AtLeast(0);
  schema.Field("realTime", &Animator::_realTime);
  schema.Field("lazy", &Animator::_lazy);
}

// The standard promises equal std::hash results only within one run of the program, so these
// numbers must not be stored.
int Animator::Hash(std::string_view name) {
  return static_cast<int>(std::hash<std::string_view>()(name));
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }

void Animator::SetFloat(std::string_view name, float value) {
  GetPlayer().Value(Hash(name), name) = value;
}

void Animator::SetTrigger(int nameHash) { GetPlayer().Value(nameHash, "of that name") = 1; }

void Animator::ResetTrigger(std::string_view name) { SetFloat(name, 0); }

// Searches the layers in order and cuts to the state in the first one that has it; the others play
// on.
void Animator::Play(int stateHash) {
  Player& player = GetPlayer();
  for (size_t layer = 0; layer < player.layers.size(); ++layer) {
    const auto& states = player.graph.layers[layer].states;
    const auto found = std::ranges::find(states, stateHash, &AnimatorGraph::State::hash);
    if (found != states.end())
      return player.Enter(layer, static_cast<int>(found - states.begin()), 0, false);
  }
  ThrowUnknown("state", "of that name");
}

AnimatorStateInfo Animator::CurrentState(int layer) const { return GetPlayer().Info(layer); }

bool Animator::IsInTransition(int layer) const {
  // An index out of range, negative ones included, makes at() throw std::out_of_range.
  return GetPlayer().layers.at(layer).blendLeft > 0;
}

int Animator::LayerIndex(std::string_view name) const {
  const auto& layers = GetPlayer().graph.layers;
  const auto found = std::ranges::find(layers, name, &AnimatorGraph::Layer::name);
  if (found == layers.end()) ThrowUnknown("layer", name);
  return static_cast<int>(found - layers.begin());
}

float Animator::LayerWeight(int layer) const { return GetPlayer().layers.at(layer).weight; }

void Animator::SetLayerWeight(int layer, float weight) {
  GetPlayer().layers.at(layer).weight = std::clamp(weight, 0.0F, 1.0F);
}

void Animator::PoseLazyAnimators() {
  for (Animator* animator : Immortal<List>().all) {
    if (animator != nullptr && animator->_lazy && animator->IsActiveAndEnabled())
      animator->GetPlayer().Pose();
  }
}

void Animator::OnEnabled() {
  // An animator disabled and enabled again before the list is next pruned is still in it, and must
  // not be stepped twice.
  if (!std::exchange(_isListed, true)) Immortal<List>().all.emplace_back(this);
}

void Animator::OnDisabled() {
  // Disabling the component alone keeps its place in the controller; only an object gone inactive
  // starts over.
  if (_player && !Object().ActiveInHierarchy()) _player->Reset();
}

// Even a query such as CurrentState may build the player, which sets the initial values and
// applies the pose.
Animator::Player& Animator::GetPlayer() const {
  // Made on first use, since parameters may be set before the object has ever been active.
  if (!_player) _player = std::make_unique<Player>(*Get<Animator>(), _controller->Graph());
  return *_player;
}

void Animator::ThrowUnknown(std::string_view kind, std::string_view name) const {
  throw std::logic_error(
      fmt::format("the animator {} has no {} {}", _controller->AssetName(), kind, name));
}

}  // namespace paws
