#pragma once

#include <optional>

#include "framework/messages/message_bus.h"
#include "merge/model/field/field_element.h"

namespace paws::merge {

class GameServiceModel;
class IFieldElementFactory;
class IFieldFactory;
struct FieldLogicModel;

class IGameFieldService {
 public:
  virtual ~IGameFieldService() = default;
  /// A random empty cell; nothing on a full board.
  virtual std::optional<GridPoint> GetFreeCell() const = 0;
  /// It is not placed: the caller fires `CreateElementMessage`.
  virtual FieldElementPtr CreateNewElement(const ElementConfig* config, GridPoint point,
                                           bool blocked) const = 0;
};

/// Also builds the board when the game has loaded.
class GameFieldService final : public IGameFieldService, public IInitializable, public IDisposable {
 public:
  using Interfaces = TypeList<IGameFieldService>;
  void Introduce(Injector& inject);
  void Initialize() override;
  void Dispose() override;

  std::optional<GridPoint> GetFreeCell() const override;
  FieldElementPtr CreateNewElement(const ElementConfig* config, GridPoint point,
                                   bool blocked) const override;

 private:
  void CreateField();

  IFieldElementFactory* _elementFactory = nullptr;
  IFieldFactory* _fieldFactory = nullptr;
  FieldLogicModel* _field = nullptr;
  GameServiceModel* _game = nullptr;
  IMessageBus* _messageBus = nullptr;
};

}  // namespace paws::merge
