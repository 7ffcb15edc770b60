/*
 * Reads models and flattens each, together with those it includes, into one list with a limb for
 * each joint path. Included models come first, then the model's own parts without a joint, then
 * its jointed groups; parts for a joint already listed go into the same limb. The list is built on
 * the first call of Limbs and kept, and its pieces point at parts stored in the models, so those
 * vectors must not change afterwards.
 */
#include "platform/render/world/model.h"

#include <algorithm>

#include "platform/content/schema.h"

namespace paws {
namespace {

void Attach(const std::vector<ModelPart>& parts, const std::string& joint,
            std::vector<Limb>& limbs) {
  // Without this, a model that has only jointed parts would get an empty limb for the object
  // itself.
  if (parts.empty()) return;
  auto limb = std::ranges::find(limbs, joint, &Limb::Joint);
  // Inserting can move the whole vector, so the iterator is taken anew from emplace.
  if (limb == limbs.end()) limb = limbs.emplace(limb, joint);
  for (const ModelPart& part : parts) limb->Add(part);
}

}  // namespace

void Read(const Content& content, Paint& paint) {
  const std::string& text = content.String();
  // A name left empty is what marks a written-out colour for the code that checks and paints
  // parts.
  paint = text.starts_with('#') ? Paint{.color = content.As<Color>()} : Paint{.name = text};
}

void ModelPart::Repeat::Describe(Schema<Repeat>& schema) {
  schema.Field("count", &Repeat::count).AtLeast(1);
  schema.Field("step", &Repeat::step).Required();
}

void ModelPart::Describe(Schema<ModelPart>& schema) {
  schema.Field("shape", &ModelPart::kind);
  schema.Field("size", &ModelPart::size).Required().AtLeast(0);
  schema.Field("radius", &ModelPart::radius).AtLeast(0);
  schema.Field("taper", &ModelPart::taper).AtLeast(0);
  schema.Field("tile", &ModelPart::tile).Positive();
  schema.Field("at", &ModelPart::at);
  schema.Field("turn", &ModelPart::turn);
  schema.Field("lift", &ModelPart::lift);
  schema.Field("mirror", &ModelPart::mirror);
  schema.Field("repeat", &ModelPart::repeat);
  schema.Field("color", &ModelPart::paint).Required();
  schema.Field("shadow", &ModelPart::shadow);
  schema.Field("glow", &ModelPart::glow);
  schema.Field("covers", &ModelPart::covers);
}

void Model::JointedParts::Describe(Schema<JointedParts>& schema) {
  schema.Field("joints", &JointedParts::joints).Required();
  schema.Field("parts", &JointedParts::parts).Required();
}

void Model::Describe(Schema<Model>& schema) {
  schema.Field("include", &Model::_include);
  schema.Field("colors", &Model::_colors);
  schema.Field("parts", &Model::_parts);
  schema.Field("limbs", &Model::_jointedParts);
  schema.Field("ground", &Model::_isGround);
  schema.Field("oneShadow", &Model::_castsOneShadow);
  // Colors() goes through every include without a null check, so this check is listed before the
  // one that calls it.
  schema.Check([](const Model& model) { return std::ranges::count(model._include, nullptr) == 0; },
               "\"include\" holds a null");
  schema.Check(&Model::DeclaresItsColors, "a part names a colour that is not among \"colors\"");
}

const std::vector<Limb>& Model::Limbs() const {
  if (!_limbs) AddTo(_limbs.emplace());
  return *_limbs;
}

bool Model::CastsOneShadow() const {
  return _castsOneShadow || std::ranges::any_of(_include, &Model::CastsOneShadow);
}

NamedColors Model::Colors() const {
  NamedColors colors = _colors;
  // Merging keeps what is there already, so the model that has the last word goes first.
  for (auto other = _include.rbegin(); other != _include.rend(); ++other) {
    // If the includes are A and then B and both define "eye", B is merged first and its colour
    // stays. The model's own "eye" would beat both.
    colors.merge((*other)->Colors());
  }
  return colors;
}

void Model::AddTo(std::vector<Limb>& limbs) const {
  // Recursion adds the deepest includes first, so an including model's parts come after theirs
  // within a shared limb.
  for (const Model* other : _include) other->AddTo(limbs);
  Attach(_parts, "", limbs);
  for (const JointedParts& group : _jointedParts) {
    for (const std::string& joint : group.joints) Attach(group.parts, joint, limbs);
  }
}

// Looks only at the model's own parts, but accepts names that an included model defines.
bool Model::DeclaresItsColors() const {
  const NamedColors colors = Colors();
  const auto isDeclared = [&](const ModelPart& part) {
    return part.paint.name.empty() || colors.contains(part.paint.name);
  };
  return std::ranges::all_of(_parts, isDeclared) &&
         std::ranges::all_of(_jointedParts, [&](const JointedParts& group) {
           return std::ranges::all_of(group.parts, isDeclared);
         });
}

}  // namespace paws
