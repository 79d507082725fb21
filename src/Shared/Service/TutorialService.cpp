/*
 * Keeps one saved row per tutorial task and marks it done or not done. Init must run first, since
 * completing a task without a row only logs a warning and changes nothing.
 */
#include "Shared/Service/TutorialService.h"

#include "Engine/Core/EnumName.h"
#include "Engine/Core/Log.h"
#include "Shared/Utility/Extention/EnumExt.h"

namespace Ravelin {

using InGame::TutorialTaskType;

void TutorialService::Init() {
  for (const TutorialTaskType type : EnumExt::GetValues<TutorialTaskType>()) {
    // Only missing rows are added, so earlier progress survives and a new task gets its row at the
    // next Init. The enum's number is what is saved, so existing members must keep their values.
    if (!Find(type)) _tasks.Add({.Id = _tasks.CreateIndex(), .TutorialId = static_cast<int>(type)});
  }
  Save();
}

bool TutorialService::IsCompleted(TutorialTaskType type) const {
  const PlayerTutorialTaskDTO* task = FindOrReport(type);
  return task && task->IsCompleted;
}

void TutorialService::Complete(TutorialTaskType type) {
  PlayerTutorialTaskDTO* task = FindOrReport(type);
  if (!task) return;
  task->IsCompleted = true;
  Save();
}

void TutorialService::ResetAllProgress() {
  for (PlayerTutorialTaskDTO& task : _tasks.Values())
    task.IsCompleted = false;
  Save();
}

PlayerTutorialTaskDTO* TutorialService::Find(TutorialTaskType type) const {
  return _tasks.Find([&](const auto& row) { return row.TutorialId == static_cast<int>(type); });
}

PlayerTutorialTaskDTO* TutorialService::FindOrReport(TutorialTaskType type) const {
  PlayerTutorialTaskDTO* task = Find(type);
  if (!task)
    Log::Warning("指定のチュートリアルタスクのデータがありません。Type: {0}", EnumName(type));
  return task;
}

}  // namespace Ravelin
