#pragma once

#include <map>
#include <string>
#include <vector>

#include "clinic/world/money/currency.h"
#include "platform/animation/tween.h"
#include "platform/scene/component.h"

namespace paws {
class CanvasGroup;
class Image;
class Text;
}  // namespace paws

namespace paws::clinic {

class UIHelper {
 public:
  /// The size of a counter, by the length of its text less one.
  static Vec2 GetPanelSize(int charactersCount);
};

/// The counter of one currency.
class CurrencyUI final : public Component {
 public:
  static void Describe(Schema<CurrencyUI>& schema);

  /// The text last written to any counter, and the event that follows each such write.
  static inline std::string Currency_Type;
  static inline Event<> OnTextChanged;

  void Initialise(const Currency& currency);
  void SetAmount(int amount);

  bool IsVisible() const { return Object().ActiveSelf(); }
  void Show();
  void Hide();
  void Clear() { _fade.Kill(); }

 private:
  Ref<Text> _text;
  Ref<Image> _icon;
  Ref<CanvasGroup> _canvasGroup;
  Tween _fade;
};

/// The game page's column of counters.
class CurrenciesUIController final : public Component {
 public:
  static void Describe(Schema<CurrenciesUIController>& schema);

  void Initialise(const std::vector<Currency>& currencies);
  void RedrawCurrency(CurrencyType type, int amount);

 private:
  ObjectPool _panelPool;
  Ref<SceneObject> _parent;
  std::map<CurrencyType, Ref<CurrencyUI>> _activePanelsUI;
};

}  // namespace paws::clinic
