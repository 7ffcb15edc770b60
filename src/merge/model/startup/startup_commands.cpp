/*
 * Fills the models from the save files, or with fresh data where a record is missing or unusable.
 * The commands share two helpers: one loads and checks a record, the other keeps a copy of a file
 * whose entries were partly skipped. They depend on running in chain order, as later steps read
 * the configuration, the user and the board that earlier ones set up. Skipped stock or inventory
 * entries cause a new save, while the board and the evolutions are saved on every run.
 */
#include "merge/model/startup/startup_commands.h"

#include <algorithm>

#include <fmt/format.h>

#include "merge/board/field/field_logic_model.h"
#include "merge/model/configs/configs_service.h"
#include "merge/model/field/field_element_factory.h"
#include "merge/model/player/elements_stock_service.h"
#include "merge/model/player/evolutions_service.h"
#include "merge/model/player/inventory_service.h"
#include "merge/model/player/user_service.h"
#include "merge/model/saves/game_load_service.h"
#include "merge/model/saves/game_save_service.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/files.h"

namespace paws::merge {
namespace {

// The fallback for records without a rule of their own. FieldData has an exact overload, which
// wins over this conversion to the base.
void Validate(const ISavable& /*record*/) {}

// Both sides must lie between 1 and kMaxFieldSide. A board of 0 by 5 gives a least side of 0 and
// is refused, which LoadIfSound treats like a damaged file.
void Validate(const FieldData& field) {
  const auto [least, most] = std::minmax(field.fieldWidth, field.fieldHeight);
  if (least < 1 || most > kMaxFieldSide) {
    throw RecordError(fmt::format("no board is {} by {}", field.fieldWidth, field.fieldHeight));
  }
}

/// Nothing when the record has to start afresh.
template <class Record>
std::optional<Record> LoadIfSound(const IGameLoadService& loadService) {
  try {
    std::optional<Record> record = loadService.Load<Record>();
    if (record) Validate(*record);
    return record;
  } catch (const RecordError& error) {
    Files::KeepDamaged(loadService.PathOf<Record>(), error.what());
  } catch (const StorageError& error) {
    Log::Error("{}", error.what());  // storage refuses to overwrite what it could not read
  }
  return std::nullopt;
}

/// Reports the skipped entries and keeps a copy of their file. False when there are none.
template <class Record>
bool KeepCopy(const IGameLoadService& loadService, const SkippedEntries& skipped) {
  if (skipped.empty()) return false;
  // Only a copy is set aside here, since the rest of the record is in use.
  Files::KeepDamagedCopy(loadService.PathOf<Record>(),
                         fmt::format("skipped {}", fmt::join(skipped, "; ")));
  return true;
}

}  // namespace

LoadConfigsCommand::LoadConfigsCommand() { Injector()(_configsService); }

void LoadConfigsCommand::Execute() { _configsService->Load(); }

void LoadConfigsCommand::ExecuteAsync(Workers::Done done) {
  std::exception_ptr error;
  try {
    Execute();
  } catch (...) {
    error = std::current_exception();
  }
  // Called outside the try block, so that an exception thrown by done itself is not caught and
  // reported through a second call.
  done(error);
}

PrepareUserCommand::PrepareUserCommand() { Injector()(_loadService, _userService); }

void PrepareUserCommand::Execute() {
  if (const auto saved = LoadIfSound<UserData>(*_loadService)) {
    _userService->SetupUser(*saved);
  } else {
    _userService->CreateUser();
  }
}

PrepareEnergyCommand::PrepareEnergyCommand() { Injector()(_user, _configsService); }

void PrepareEnergyCommand::Execute() {
  const GameConfig& config = _configsService->GetGameConfig();
  int64_t& start = _user->energyRestoringStartTime;
  if (_user->energy.Value() < config.energyCap) {
    const int64_t now = Clock::UnixSeconds();
    // Keeps the start between 0 and now, so the number of periods cannot be negative. A start in
    // the future becomes now and earns nothing yet.
    start = std::min(std::max<int64_t>(start, 0), now);  // the clock may have been set back
    // Whole periods only, and energyRestoreTime must not be zero. With a restore time of 120, a
    // start of 1000 and a present of 1300, two periods are credited and the start moves to 1240,
    // so the remaining 60 seconds count towards the next one.
    const int64_t periods = (now - start) / config.energyRestoreTime;
    _user->energy.SetValue(std::min(Saturate(_user->energy.Value() + periods), config.energyCap));
    start += periods * config.energyRestoreTime;
  }
  // Also covers energy above the cap, which the block above leaves untouched.
  if (_user->energy.Value() >= config.energyCap) start = UserServiceModel::kNotRestoring;
}

PrepareStockCommand::PrepareStockCommand() {
  Injector()(_loadService, _saveService, _stockService);
}

void PrepareStockCommand::Execute() {
  const auto saved = LoadIfSound<ElementsStockData>(*_loadService);
  if (!saved) {
    // SetupStock returns the entries it had to skip. The stock is saved again only when there are
    // some, so that the file matches the model.
    _stockService->CreateStock();
  } else if (KeepCopy<ElementsStockData>(*_loadService, _stockService->SetupStock(*saved))) {
    _saveService->Save(GameSaveType::Stock);
  }
}

PrepareInventoryCommand::PrepareInventoryCommand() {
  Injector()(_loadService, _saveService, _inventoryService);
}

void PrepareInventoryCommand::Execute() {
  const auto saved = LoadIfSound<InventoryData>(*_loadService);
  if (!saved) {
    // Takes the same course as the stock: fresh when nothing sound was loaded, saved again only
    // after skipped entries.
    _inventoryService->CreateInventory();
  } else if (KeepCopy<InventoryData>(*_loadService, _inventoryService->SetupInventory(*saved))) {
    _saveService->Save(GameSaveType::Inventory);
  }
}

PrepareFieldCommand::PrepareFieldCommand() {
  Injector()(_loadService, _elementFactory, _saveService, _configProcessor, _field,
             _configsService);
}

void PrepareFieldCommand::Execute() {
  const auto saved = LoadIfSound<FieldData>(*_loadService);
  const FieldData level =
      saved ? *saved : _configProcessor->Convert(_configsService->GetLevelConfig());
  // The size must be set before any element is placed, since Place asks the board whether a point
  // lies on it.
  _field->fieldWidth = level.fieldWidth;
  _field->fieldHeight = level.fieldHeight;
  // The copy has to be made before the save below replaces the file. The result is ignored because
  // the board is saved either way.
  KeepCopy<FieldData>(
      *_loadService, BuildEach(level.savedElementsData, [this](const auto& data) { Place(data); }));
  _saveService->Save(GameSaveType::Field);
}

// Throws for an entry that does not fit, and BuildEach then leaves that one out.
void PrepareFieldCommand::Place(const FieldElementData& data) {
  const FieldElementPtr element = _elementFactory->CreateFieldElement(data);
  const GridPoint point = element->Point();
  if (!_field->Contains(point)) throw BadElementError(point.ToString() + " is off the board");
  // emplace does not overwrite, so of two entries for one point the first stays and the second is
  // refused.
  if (!_field->fieldElements.emplace(point, element).second) {
    throw BadElementError(point.ToString() + " is taken");
  }
}

CheckEvolutionsProgressCommand::CheckEvolutionsProgressCommand() {
  Injector()(_loadService, _saveService, _evolutionsService, _field);
}

void CheckEvolutionsProgressCommand::Execute() {
  if (const auto saved = LoadIfSound<EvolutionsProgressData>(*_loadService)) {
    _evolutionsService->SetupEvolutionsProgress(*saved);
  } else {
    _evolutionsService->CreateEvolutionsProgress();
  }
  // Repeated for the whole board at every start, so elements missing from the loaded progress are
  // still counted.
  for (const auto& [point, element] : _field->fieldElements) {
    _evolutionsService->UpdateProgress(&element->Config());
  }
  _saveService->Save(GameSaveType::EvolutionsProgress);
}

}  // namespace paws::merge
