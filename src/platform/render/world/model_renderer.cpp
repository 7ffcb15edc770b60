/*
 * Ties each limb of a model to a scene object and works out the final colour of each piece. The
 * looks are laid out once, at creation, in the order of the model's limbs, and later matched to
 * them by index, so the two must stay parallel. A new material or tint only marks the colours as
 * stale; the next call of Looks repaints them, so several changes in a row cost one repaint.
 */
#include "platform/render/world/model_renderer.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/content/schema.h"
#include "platform/render/world/model.h"

namespace paws {
namespace {

std::vector<ModelRenderer*>& Shown() {
  static std::vector<ModelRenderer*> shown;
  return shown;
}

}  // namespace

void ModelRenderer::Describe(Schema<ModelRenderer>& schema) {
  schema.Field("model", &ModelRenderer::_model).Required();
  schema.Field("material", &ModelRenderer::_material);
  schema.Field("colors", &ModelRenderer::_colors);
  schema.Field("color", &ModelRenderer::_color);
  schema.Check(
      [](const ModelRenderer& renderer) {
        const NamedColors known = renderer._model->Colors();
        return std::ranges::all_of(renderer._colors,
                                   [&](const auto& entry) { return known.contains(entry.first); });
      },
      "\"colors\" names a colour that the model lacks");
}

const std::vector<ModelRenderer*>& ModelRenderer::All() { return Shown(); }

void ModelRenderer::SetMaterial(const Material* material) {
  // Materials are compared by address, and |= keeps an earlier mark that is still waiting.
  _needsRepaint |= material != _material;
  _material = material;
}

void ModelRenderer::SetColor(Color color) {
  _needsRepaint |= color != _color;
  _color = color;
}

const std::vector<ModelRenderer::LimbLook>& ModelRenderer::Looks() {
  // Before creation there are no looks to paint; the mark then stays set, so the first call
  // afterwards paints them.
  if (_needsRepaint && !_looks.empty()) Repaint();
  return _looks;
}

void ModelRenderer::OnCreated() {
  if (_model == nullptr) return;
  for (const Limb& limb : _model->Limbs()) {
    SceneObject* joint = limb.Joint().empty() ? &Object() : Object().Find(limb.Joint());
    if (joint == nullptr) {
      throw ContentError(fmt::format("the model {} needs a joint \"{}\" below this object",
                                     _model->AssetName(), limb.Joint()));
    }
    _looks.push_back({joint});
  }
}

void ModelRenderer::OnEnabled() { Shown().push_back(this); }

void ModelRenderer::OnDisabled() { std::erase(Shown(), this); }

void ModelRenderer::Repaint() {
  // Merging keeps existing entries, so the renderer's colours win over the model's.
  NamedColors named = _colors;
  named.merge(_model->Colors());
  for (size_t limb = 0; limb < _looks.size(); ++limb) {
    std::vector<Color>& colors = _looks[limb].colors;
    colors.clear();
    for (const Limb::Piece& piece : _model->Limbs()[limb].Pieces()) {
      const Paint& paint = piece.part->paint;
      const Color own = paint.name.empty() ? paint.color : named.at(paint.name);
      // The material comes after the renderer's colours, so its replacement for the same name
      // beats theirs; the tint multiplies whatever results.
      colors.push_back((_material != nullptr ? _material->Apply(paint.name, own) : own) * _color);
    }
  }
  _needsRepaint = false;
}

}  // namespace paws
