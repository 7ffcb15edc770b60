#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"
#include "shell/orders/order_levels.h"

namespace paws {
class Button;
class Image;
}  // namespace paws

namespace paws::shell {

class CustomerManager;

/// One order card.
class Customer final : public Component {
 public:
  static constexpr int kMostOrders = 3;

  static void Describe(Schema<Customer>& schema);

  /// Shows the portrait of that place in the row.
  void SetCustomerUI(int dataIndex);
  void AddElement(const merge::ElementConfig* element) { _elements.push_back(element); }
  /// Shows the order, once it is dealt.
  void Initialize(CustomerManager& manager);

  const ElementKinds& Elements() const { return _elements; }
  /// Says whether the kind at `index` of the order lies on the board.
  void MarkElement(size_t index, bool status);
  bool IsFulfilled() const;
  SceneObject& ClearButton() const;

  /// Stamps the card. False if it was stamped before.
  bool BeginDelivery();
  bool IsBeingDelivered() const { return _deliveredMark->ActiveSelf(); }

 private:
  void CheckForRequirements();
  void OnItemInfoClicked(const merge::ElementConfig* element);

  Ref<Button> _clearButton;
  /// Each sits in a slot whose second child is the mark of a met requirement.
  std::array<Ref<Button>, kMostOrders> _elementsUI;
  Ref<Image> _customerIcon;
  Ref<SceneObject> _deliveredMark;
  const CustomerPropertiesManager* _allCustomerProperties = nullptr;

  Ref<CustomerManager> _customerManager;
  ElementKinds _elements;
  std::vector<bool> _markedElements;
};

}  // namespace paws::shell
