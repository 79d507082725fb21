/*
 * Keeps the names of reported events in a set, backed by a table of the player's database. Init
 * loads the saved names and has to run before the others, or names from earlier runs count as new.
 */
#include "Shared/Service/AnalyticsSentEventService.h"

#include "Shared/Database/DBModel.h"

namespace Ravelin {

void AnalyticsSentEventService::Init() {
  for (const auto& row : DBModel::I().Player.PlayerAnalyticsSentEvent.Values()) {
    _sentEventsCache.insert(row.EventName);
  }
}

void AnalyticsSentEventService::Add(std::span<const std::string> names) {
  if (!DBModel::I().IsInitialize()) return;
  PlayerAnalyticsSentEventDAO& table = DBModel::I().Player.PlayerAnalyticsSentEvent;
  std::vector<PlayerAnalyticsSentEventDTO*> added;
  for (const std::string& name : names) {
    // The insert fails for a known name and for one repeated within the span, so neither gets a
    // second row.
    if (!_sentEventsCache.insert(name).second) continue;
    PlayerAnalyticsSentEventDTO row;
    row.Id = table.CreateIndex();
    row.EventName = name;
    added.push_back(&table.Add(row));
  }
  if (!added.empty()) table.Save(added);
}

}  // namespace Ravelin
