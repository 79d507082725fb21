#pragma once

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"
#include "Shared/Service/SavedRow.h"

namespace Ravelin {

/// Where the player stands: in which loop, field, stage and wave. Each change is saved.
class StageProgressService : public Singleton<StageProgressService> {
 public:
  /// Position 0 of a field is the start, which counts as captured.
  static constexpr int kFirstStage = 1;

  void Init();

  /// The position, in its field, of the next stage to fight. Not a row's id: see GlobalStageId.
  int CurrentStageId() const { return _progress->Stage; }
  void SetStage(int stage);
  void SetDefaultStage() { SetStage(kFirstStage); }

  int CurrentWave() const { return _progress->Wave; }
  void SetWave(int wave);
  void SetDefaultWave() { SetWave(0); }

  int FieldId() const { return _progress->Field; }
  void SetField(int field);
  int MaxFieldId() const { return _maxFieldId; }

  /// Capped at the last loop for which nests have rows.
  int LoopCount() const { return _progress->LoopCount; }
  int RawLoopCount() const { return _progress->RawLoopCount; }
  void SetLoopCount(int count);
  void AddLoopCount(int count = 1);

  /// The master data's id of the current stage. It is not saved.
  int GlobalStageId() const { return _globalStageId; }
  void SetGlobalStageId(int stageId) { _globalStageId = stageId; }

  /// The stage number, counted on through all fields and loops.
  int GetTotalStage() const;
  /// Loop, field and stage as the digits of one number: 1203 is stage 3 of field 2 in loop 1.
  int GetStageIdForAnalytics() const;

  const PlayerStageProgressDTO& PlayerStageProgressDto() const { return *_progress; }

 private:
  SavedRow<PlayerStageProgressDTO> _progress{DBModel::I().Player.PlayerStageProgress};
  int _maxLoopCount = 0;
  int _maxFieldId = 0;
  int _globalStageId = 0;
};

}  // namespace Ravelin
