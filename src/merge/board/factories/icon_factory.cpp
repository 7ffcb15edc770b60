/*
 * Supplies element icons from one pool for each config and puts them in place under the caller's
 * parent. CreateIcon stores the config and parent in members first, because the pool's create
 * callback reads them from there.
 */
#include "merge/board/factories/icon_factory.h"

#include "merge/board/factories/view_pools.h"

namespace paws::merge {

FieldElementIconComponent& IconFactory::CreateIcon(const ElementConfig& config,
                                                   SceneObject& parent) {
  _actualConfig = &config;
  _actualParent = &parent;
  auto pool = _icons.find(&config);
  if (pool == _icons.end()) pool = _icons.emplace(&config, MakePool()).first;
  FieldElementIconComponent& icon = pool->second.Get();
  if (icon.Object().Parent() != &parent) icon.Object().SetParent(&parent);
  // Scale and order are set after any change of parent and on each call, so a reused icon keeps
  // nothing from its last place.
  icon.GetTransform().SetLocalScale(1);
  icon.Object().SetSiblingIndex(0);
  return icon;
}

IconFactory::IconPool* IconFactory::PoolOf(const ElementConfig& config) {
  // A plain lookup, so asking about a config does not make a pool for it.
  const auto found = _icons.find(&config);
  return found != _icons.end() ? &found->second : nullptr;
}

IconFactory::IconPool IconFactory::MakePool() {
  return IconPool(
      {.create = [this]() -> FieldElementIconComponent& {
         return FieldElementIconComponent::Create(*_actualConfig, _actualParent);
       },
       .onGet = [](FieldElementIconComponent& icon) { icon.Object().SetActive(true); },
       .onRelease = [](FieldElementIconComponent& icon) { icon.Object().SetActive(false); },
       .onDestroy = [](FieldElementIconComponent& icon) { icon.Object().Destroy(); }},
      kViewPoolLimits);
}

}  // namespace paws::merge
