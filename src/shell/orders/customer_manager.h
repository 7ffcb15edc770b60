#pragma once

#include <string>
#include <vector>

#include "platform/content/template.h"
#include "platform/scene/component.h"
#include "shell/orders/order_levels.h"

namespace paws {
class Text;
}

namespace paws::merge {
struct FieldElement;
}

namespace paws::shell {

class Customer;
class FieldElemetMarker;
class RewardPanelGP;

/// The row of order cards of the current level. Delivering the last one completes the level.
class CustomerManager final : public Component {
 public:
  static void Describe(Schema<CustomerManager>& schema);

  /// In the order they were dealt, wherever they stand in the row.
  const std::vector<Ref<Customer>>& Customers() const { return _customers; }
  /// Whether `element` is free to use, and is a step towards something ordered or drops one.
  bool LeadsToAnOrder(const merge::FieldElement& element) const;

  void AddCustomer(Customer& customer);
  void MoveToFront(Customer& customer);
  /// Delivers a card's order; once, however often it is asked.
  void RemoveCustomer(Customer& customer);

 private:
  void OnStarted() override;
  void InitializeCustomers(int levelIndex);
  void CreateAndAssignRecipesToCustomers(int levelIndex);
  bool IsInRow(const Customer& customer) const;
  Routine CustomerRemove(Ref<Customer> customer);
  void SlideAway(Customer& customer);
  void CompleteLevel();
  Routine EndTutorial();
  /// The key of the number of cards still waiting in the active level.
  std::string CountKey() const;

  /// Parent of the cards, with the layout that arranges them.
  Ref<SceneObject> _content;
  Template _customer;
  const LevelCustomerHandler* _customerHandlerLevels = nullptr;
  AllRecipesData* _allRecipesData = nullptr;
  Ref<FieldElemetMarker> _fieldElemetMarker;
  Ref<RewardPanelGP> _rewardPanel;
  Ref<Text> _levelText;

  std::vector<Ref<Customer>> _customers;
  int _activeLevel = 0;
};

}  // namespace paws::shell
