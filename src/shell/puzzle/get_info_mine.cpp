/*
 * Logs the names of the chains in one evolution scheme, then the name of the scheme's asset, when
 * the `check` operation is run.
 */
#include "shell/puzzle/get_info_mine.h"

#include <fmt/format.h>

#include "merge/model/configs/element_config.h"
#include "merge/model/configs/scheme_object.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"

namespace paws::shell {

void GetInfoMine::Describe(Schema<GetInfoMine>& schema) {
  schema.Field("evolutionsScheme", &GetInfoMine::_evolutionsScheme).Required();
  schema.Operation("check", &GetInfoMine::Check);
}

void GetInfoMine::Check() const {
  // Views are enough here, as the names belong to the scheme's data and are used only until the
  // log call below.
  std::vector<std::string_view> chains;
  for (const merge::EvolutionData* chain : _evolutionsScheme->Evolution())
    chains.push_back(chain->name);
  Log::Info("evolution data {}", fmt::join(chains, ", "));
  Log::Info("evolution data {}", _evolutionsScheme->AssetName());
}

}  // namespace paws::shell
