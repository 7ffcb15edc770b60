/*
 * Blends keyed values over a rest value and writes the result to transforms and tints. In each
 * round the caller mixes the clips of a layer, ends that layer, and calls Apply after the last
 * one. A target's isMixed lasts until that Apply, while isHeld lasts as long as clips go on keying
 * it.
 */
#include "platform/animation/animator_pose.h"

namespace paws {

AnimatorPose::AnimatorPose(const AnimatorGraph& graph, SceneObject& root) {
  for (const AnimatorGraph::Channel& channel : graph.channels) {
    // Added even when no object is found, since Mix uses a channel's index as the index into this
    // list.
    Target& target = _targets.emplace_back(Target{channel.property});
    // One controller serves many models, and not every model has every part.
    const SceneObject* object = channel.path == "." ? &root : root.Find(channel.path);
    if (object == nullptr) continue;
    if (channel.property == KeyedProperty::color) {
      target.tinted = object->Get<Tintable>();
    } else {
      target.transform = &object->GetTransform();
    }
  }
}

void AnimatorPose::Mix(const AnimatorGraph::Clip& clip, float time, float weight) {
  if (weight <= 0) return;
  for (const AnimatorGraph::Track& track : clip.tracks) {
    Target& target = _targets[track.channel];
    if (!target.transform && !target.tinted) continue;
    // Rest is taken only when the hold begins. Later the object shows this class's own output, and
    // taking that as rest would make the offsets pile up.
    if (!std::exchange(target.isHeld, true)) target.TakeRest();
    if (!std::exchange(target.isMixed, true)) target.value = target.base = target.Neutral();
    // From base 0, clips at 4 and 8 with weights 0.25 and 0.75 give 1 + 6 = 7. Over that base, a
    // second layer at 3 with weight 0.5 gives 5.
    target.value += (track.Sample(time) - target.base) * weight;
  }
}

void AnimatorPose::EndLayer() {
  for (Target& target : _targets) target.base = target.value;
}

void AnimatorPose::Apply() {
  for (Target& target : _targets) {
    if (target.isHeld && (target.transform || target.tinted)) {
      target.Write(target.isMixed ? target.value : target.Neutral());
    }
    target.isHeld = std::exchange(target.isMixed, false);
  }
}

Vec4 AnimatorPose::Target::Neutral() const {
  // A colour key replaces the rest colour, while the other keys are offsets, turns or factors
  // applied to the rest value.
  if (property == KeyedProperty::color) return rest;
  return Vec4(property == KeyedProperty::scale ? 1 : 0);
}

void AnimatorPose::Target::TakeRest() {
  switch (property) {
    case KeyedProperty::position:
      rest = transform->Object().HasRect()
                 ? Vec4(transform->Object().GetRect().AnchoredPosition(), 0, 0)
                 : Vec4(transform->LocalPosition(), 0);
      break;
    case KeyedProperty::rotation: {
      const Quat rotation = transform->LocalRotation();
      rest = {rotation.x, rotation.y, rotation.z, rotation.w};
      break;
    }
    case KeyedProperty::scale:
      rest = Vec4(transform->LocalScale(), 0);
      break;
    case KeyedProperty::color:
      rest = tinted->GetColor().ToVec4();
      break;
  }
}

void AnimatorPose::Target::Write(Vec4 keyed) const {
  switch (property) {
    case KeyedProperty::position:
      if (transform->Object().HasRect()) {
        transform->Object().GetRect().SetAnchoredPosition(rest + keyed);
      } else {
        transform->SetLocalPosition(rest + keyed);
      }
      break;
    case KeyedProperty::rotation:
      transform->SetLocalRotation(Quat(rest.w, rest.x, rest.y, rest.z) * FromEuler(keyed));
      break;
    case KeyedProperty::scale:
      transform->SetLocalScale(Vec3(rest * keyed));
      break;
    case KeyedProperty::color:
      tinted->SetColor(Color::From(keyed));
      break;
  }
}

}  // namespace paws
