#pragma once

#include "InGame/Tutorial/TutorialTaskType.h"
#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"

namespace Ravelin {

/// Remembers which tutorial tasks are done.
class TutorialService : public Singleton<TutorialService> {
 public:
  /// Gives every task a row in the save.
  void Init();

  bool IsCompleted(InGame::TutorialTaskType type) const;
  void Complete(InGame::TutorialTaskType type);
  void ResetAllProgress();
  void Save() { _tasks.SaveAll(); }

 private:
  PlayerTutorialTaskDTO* Find(InGame::TutorialTaskType type) const;
  PlayerTutorialTaskDTO* FindOrReport(InGame::TutorialTaskType type) const;

  PlayerTutorialTaskDAO& _tasks = DBModel::I().Player.PlayerTutorialTask;
};

}  // namespace Ravelin
