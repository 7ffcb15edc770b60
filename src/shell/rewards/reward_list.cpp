#include "shell/rewards/reward_list.h"

#include "framework/messages/message_bus.h"
#include "merge/model/configs/configs_service.h"
#include "merge/model/messages.h"
#include "merge/model/player/elements_stock_service.h"

namespace paws::shell {

void RewardList::Add(const merge::ElementConfig& element) {
  _elementsReward.push_back(&element);
  _notYetInStock.push_back(&element);
}

void RewardList::LoadData() {
  auto* stock = DiContainer::Get<merge::IElementsStockService>();
  const auto won = std::exchange(_notYetInStock, {});
  for (const merge::ElementConfig* element : won) stock->Add(element);
  SetRewardList(stock->GetData());
  if (!won.empty()) DiContainer::Get<IMessageBus>()->Fire<merge::UpdateStockMessage>();
}

void RewardList::SetRewardList(const merge::ElementsStockData& data) {
  _elementsReward.clear();
  if (!data.elements) return;
  const auto* configs = DiContainer::Get<merge::IConfigsService>();
  for (const std::string& id : *data.elements) {
    if (const auto* element = configs->GetConfig(id)) _elementsReward.push_back(element);
  }
}

}  // namespace paws::shell
