/*
 * Turns a controller's content into an AnimatorGraph whose parts refer to each other by index, and
 * samples the keyed tracks of its clips. Compile reads parameters, then clips, then layers, since
 * states and transitions look names up in the lists filled before them. Reading the clips also
 * fills the channel list that they share. Names are resolved while reading, so an unknown one is
 * reported against the content that holds it.
 */
#include "platform/animation/animator_graph.h"

#include <algorithm>
#include <sstream>

#include "platform/animation/animator.h"
#include "platform/content/schema.h"

namespace paws {
namespace {

using Graph = AnimatorGraph;

template <class T>
void ReadIfGiven(const Content& content, std::string_view key, T& value) {
  if (content.Has(key)) Read(content[key], value);
}

template <class List>
int IndexOf(const List& list, std::string_view name, std::string_view kind, const Content& place) {
  const auto found = std::ranges::find(list, name, &List::value_type::name);
  if (found == list.end())
    place.Fail("there is no " + std::string(kind) + " \"" + std::string(name) + '"');
  return static_cast<int>(found - list.begin());
}

// The first track to key a property of an object adds its channel; tracks of later clips find that
// channel and reuse its index.
Graph::Track ReadTrack(Graph& graph, const Graph::Channel& channel, const Content& keys) {
  if (std::ranges::count(graph.channels, channel) == 0) graph.channels.push_back(channel);
  Graph::Track track{
      static_cast<size_t>(std::ranges::find(graph.channels, channel) - graph.channels.begin())};
  for (const Content& key : keys.Items()) {
    const std::vector<Content> parts = key.Items();
    if (parts.size() != 2 && parts.size() != 3)
      key.Expected("[seconds, value] or [seconds, value, easing]");
    const auto time = parts[0].As<float>();
    // Equal times pass. Sample takes the later of the two keys from that time on, so the value
    // jumps there.
    if (!track.keys.empty() && time < track.keys.back().time) key.Fail("the keys' times must rise");
    const Vec4 value = channel.property == KeyedProperty::color ? parts[1].As<Color>().ToVec4()
                                                                : Vec4(parts[1].As<Vec3>(), 0);
    // A key's easing shapes the stretch that leads up to it, so the first key's easing has no
    // effect.
    track.keys.push_back(
        {time, value, parts.size() == 3 ? parts[2].As<Easing>() : Easing::SineInOut});
  }
  // Sample reads the front and back keys without checking that there are any.
  if (track.keys.empty()) keys.Expected("at least one key");
  return track;
}

Graph::Clip ReadClip(Graph& graph, std::string_view name, const Content& content) {
  content.AllowOnly({"length", "loop", "tracks", "events"});
  Graph::Clip clip{std::string(name), content["length"].As<float>()};
  if (clip.length <= 0) content["length"].Expected("more than 0");
  ReadIfGiven(content, "loop", clip.loops);
  if (content.Has("tracks")) {
    for (const auto& [path, properties] : content["tracks"].Members()) {
      properties.AllowOnly({"position", "rotation", "scale", "color"});
      for (const auto& [property, keys] : properties.Members()) {
        const auto keyed =
            static_cast<KeyedProperty>(NamesOf(KeyedProperty{}).Find(property).value());
        clip.tracks.push_back(ReadTrack(graph, {std::string(path), keyed}, keys));
      }
    }
  }
  if (content.Has("events")) {
    for (const Content& event : content["events"].Items()) {
      const std::vector<Content> parts = event.Items();
      if (parts.size() != 2) event.Expected("[seconds, name]");
      const auto time = parts[0].As<float>();
      if (time < 0 || time > clip.length) parts[0].Expected("a time within the clip");
      clip.events.push_back({time, parts[1].String()});
    }
    // Events may be written in any order; those with the same time keep the order in which they
    // were written.
    std::ranges::stable_sort(clip.events, {}, &Graph::ClipEvent::time);
  }
  return clip;
}

Graph::State ReadState(const Graph& graph, std::string_view name, const Content& content) {
  content.AllowOnly({"clip", "speed", "speedParameter", "behaviours"});
  Graph::State state{std::string(name), Animator::Hash(name)};
  // A state without "clip" plays the clip that bears the state's own name.
  state.clip =
      IndexOf(graph.clips, content.Has("clip") ? content["clip"].String() : name, "clip", content);
  ReadIfGiven(content, "speed", state.speed);
  ReadIfGiven(content, "behaviours", state.behaviours);
  if (content.Has("speedParameter")) {
    const Content names = content["speedParameter"];
    for (const Content& one : names.IsArray() ? names.Items() : std::vector{names}) {
      state.speedParameters.push_back(IndexOf(graph.parameters, one.String(), "parameter", one));
    }
  }
  return state;
}

// "grounded" gives above 0.5, "!grounded" clears `above` and keeps 0.5, and "speed > 3" gives
// above 3. Flags and triggers hold 0 or 1, so 0.5 tells the two apart.
Graph::Condition ReadCondition(const Graph& graph, const Content& content) {
  constexpr float kFlagThreshold = 0.5F;
  std::string_view name = content.String();
  Graph::Condition condition{0, true, kFlagThreshold};
  if (const size_t sign = name.find_first_of("<>"); sign != std::string_view::npos) {
    condition.above = name[sign] == '>';
    std::istringstream number{std::string(name.substr(sign + 1))};
    if (!(number >> condition.threshold)) content.Expected("a comparison with a number");
    // In "speed > 3" the sign is at index 6 and the last character before it that is not a space
    // is at 4, so the name is the first 5 characters.
    name = name.substr(0, name.find_last_not_of(' ', sign - 1) + 1);
  } else if (name.starts_with('!')) {
    condition.above = false;
    name.remove_prefix(1);
  }
  condition.parameter = IndexOf(graph.parameters, name, "parameter", content);
  return condition;
}

// The layer's states must all be read by now, because "from" and "to" become indexes into them.
// Without "from" the index stays kNone.
Graph::Transition ReadTransition(const Graph& graph, const Graph::Layer& layer,
                                 const Content& content) {
  content.AllowOnly({"from", "to", "when", "blend", "atEnd"});
  Graph::Transition transition;
  if (content.Has("from"))
    transition.from = IndexOf(layer.states, content["from"].String(), "state", content);
  transition.to = IndexOf(layer.states, content["to"].String(), "state", content);
  if (content.Has("when")) {
    for (const Content& text : content["when"].Items()) {
      const Graph::Condition& condition =
          transition.conditions.emplace_back(ReadCondition(graph, text));
      transition.isTriggered |= graph.parameters[condition.parameter].isTrigger;
    }
  }
  // The default depends on the conditions, so it is set after them and before "atEnd" is read,
  // which can override it either way.
  transition.atEnd = transition.conditions.empty();
  ReadIfGiven(content, "atEnd", transition.atEnd);
  ReadIfGiven(content, "blend", transition.blendSeconds);
  return transition;
}

Graph::Layer ReadLayer(const Graph& graph, const Content& content) {
  content.AllowOnly({"name", "weight", "states", "transitions"});
  Graph::Layer layer;
  ReadIfGiven(content, "name", layer.name);
  ReadIfGiven(content, "weight", layer.weight);
  // States come before transitions so that a transition can name any state of its layer.
  for (const auto& [name, state] : content["states"].Members())
    layer.states.push_back(ReadState(graph, name, state));
  if (layer.states.empty()) content["states"].Expected("at least one state");
  if (content.Has("transitions")) {
    for (const Content& transition : content["transitions"].Items()) {
      layer.transitions.push_back(ReadTransition(graph, layer, transition));
    }
  }
  return layer;
}

// The value decides the kind: true starts at 1, false at 0 and a number at itself, while the text
// "trigger" makes a trigger that starts at 0.
Graph::Parameter ReadParameter(std::string_view name, const Content& content) {
  const bool isTrigger = content.IsString();
  if (isTrigger && content.String() != "trigger")
    content.Expected("true, false, a number or \"trigger\"");
  float initial = 0;
  if (!isTrigger)
    initial = content.IsBool() ? static_cast<float>(content.Bool()) : content.As<float>();
  return {std::string(name), Animator::Hash(name), initial, isTrigger};
}

}  // namespace

// Holds the first value before the first key and the last value after the last. With Linear keys
// of 0 at 0 seconds and 10 at 2 seconds, a time of 0.5 gives progress 0.25 and the value 2.5.
Vec4 AnimatorGraph::Track::Sample(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  // The next key is strictly later than `time` and this one is not, so the span divided by below
  // cannot be zero.
  const Key& from = *(next - 1);
  return glm::mix(from.value, next->value,
                  Ease(next->easing, (time - from.time) / (next->time - from.time)));
}

void AnimatorController::Describe(Schema<AnimatorController>& schema) {
  schema.Field("parameters", &AnimatorController::_parameters);
  schema.Field("clips", &AnimatorController::_clips).Required();
  schema.Field("layers", &AnimatorController::_layers).Required();
  schema.Check(&AnimatorController::Compile, "an animator needs a layer");
}

bool AnimatorController::Compile() {
  _graph = std::make_shared<AnimatorGraph>();
  if (_parameters) {
    for (const auto& [name, value] : _parameters->Members())
      _graph->parameters.push_back(ReadParameter(name, value));
  }
  for (const auto& [name, clip] : _clips.value().Members())
    _graph->clips.push_back(ReadClip(*_graph, name, clip));
  for (const Content& layer : _layers.value().Items())
    _graph->layers.push_back(ReadLayer(*_graph, layer));
  return !_graph->layers.empty();
}

}  // namespace paws
