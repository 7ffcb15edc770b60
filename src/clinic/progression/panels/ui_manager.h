#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace paws {
class Text;
class Toast;
}  // namespace paws

namespace paws::clinic {

/// What the clinic's panels share: the balance, the outside links and saving on request.
class UIManager final : public Component {
 public:
  /// An address, and the button that is there only while the address is.
  struct Link {
    static void Describe(Schema<Link>& schema);
    void Open() const;

    std::string url;
    Ref<SceneObject> button;
  };

  static void Describe(Schema<UIManager>& schema);

  void Settings() { _setting->SetActive(true); }
  void UpdateCurrencyAmount();
  void AddCurrency(int money);
  /// Writes the clinic and the keys at once, and tells the player whether that worked.
  void SaveGame();

  void PrivacyBtn() const { _privacypolicy.Open(); }
  void MoreGameBtn() const { _moregame.Open(); }
  void RateUsGame() const { _rateus.Open(); }

 private:
  void OnCreated() override;
  void OnUpdate() override;

  Ref<SceneObject> _setting;
  std::vector<Ref<Text>> _currencyAmountTxt;
  Ref<Toast> _saveReceipt;
  Link _privacypolicy;
  Link _rateus;
  Link _moregame;
  /// Activated once the tutorial is behind the player: it may still take their money away.
  Ref<SceneObject> _afterTutorial;
};

}  // namespace paws::clinic
