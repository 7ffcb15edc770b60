/*
 * Carries won reward elements from the key-value store into the puzzle's stock, and mirrors that
 * stock for display. `Add` records a win without needing the stock; `LoadData` later moves the
 * recorded ids across, clears them and rebuilds the mirror.
 */
#include "shell/rewards/reward_list.h"

#include <sstream>

#include "framework/messages/message_bus.h"
#include "merge/model/configs/configs_service.h"
#include "merge/model/messages.h"
#include "merge/model/player/elements_stock_service.h"
#include "merge/model/saves/game_save_service.h"
#include "platform/core/log.h"
#include "platform/storage/prefs.h"
#include "shell/puzzle_progress.h"

namespace paws::shell {

void RewardList::Add(const merge::ElementConfig& element) {
  _elementsReward.push_back(&element);
  const std::string won = Prefs::GetString(kWonKey);
  // Winning `a` and then `b` stores "a b". A repeated id is stored again, since each win counts.
  Prefs::SetString(kWonKey, won.empty() ? element.Id() : won + ' ' + element.Id());
}

void RewardList::LoadData() {
  auto* stock = DiContainer::Get<merge::IElementsStockService>();
  const auto* configs = DiContainer::Get<merge::IConfigsService>();
  std::istringstream won(Prefs::GetString(kWonKey));
  bool isAnyWon = false;
  // Extraction splits at whitespace, so an id must not contain any.
  for (std::string id; won >> id;) {
    if (const merge::ElementConfig* element = configs->GetConfig(id)) {
      stock->Add(element);
      isAnyWon = true;
    } else {
      Log::Warning("A won reward {} is no longer known, and was left out", id);
    }
  }
  // Tests the key, not `isAnyWon`, so a record of nothing but unknown ids is cleared too and not
  // reported at each load.
  if (Prefs::HasKey(kWonKey)) {
    // Ties the deletion to the stock's own write: apart, a quit between them could lose the
    // rewards or add them twice.
    PuzzleProgress::TieToPuzzle(kWonKey);
    Prefs::DeleteKey(kWonKey);
    DiContainer::Get<merge::IGameSaveService>()->Flush();
  }
  SetRewardList(stock->GetData());
  // Sent after the key is deleted, so a listener that calls `LoadData` again finds nothing won and
  // sends no further message.
  if (isAnyWon) DiContainer::Get<IMessageBus>()->Fire<merge::UpdateStockMessage>();
}

void RewardList::SetRewardList(const merge::ElementsStockData& data) {
  _elementsReward.clear();
  if (!data.elements) return;
  const auto* configs = DiContainer::Get<merge::IConfigsService>();
  for (const std::string& id : *data.elements) {
    // Unknown ids are skipped, so the mirror can be shorter than the stock.
    if (const auto* element = configs->GetConfig(id)) _elementsReward.push_back(element);
  }
}

}  // namespace paws::shell
