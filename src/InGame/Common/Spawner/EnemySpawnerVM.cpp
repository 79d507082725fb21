/*
 * Runs one nest: it turns the model's current wave into timers, creates the enemies, and links the
 * nest's health, skin and force field to the model. Init fills the model from the custom fields or
 * from master data. Play and cancel then arrive as events of the model, while damage travels the
 * other way, from the attackable to the health bar and the model's destroyed flag. Spawns still to
 * come are held in _spawnSequence, so clearing it drops the rest of the wave.
 */
#include "InGame/Common/Spawner/EnemySpawnerVM.h"

#include "Common/Messages.h"
#include "Engine/Spline/SplineProjector.h"
#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Common/HealthBar/HealthBar.h"
#include "InGame/Common/Road/Road.h"
#include "InGame/Common/Spawner/SpawnerSkinBase.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(EnemySpawnerVM);

void EnemySpawnerVM::Describe(Fields& fields) {
  fields.Required("_splineProjector", _splineProjector);
  fields("_skin", _skin);
  fields.Required("_attackable", _attackable);
  fields.Required("_healthBar", _healthBar);
  fields("_spawnerId", _spawnerId);
  fields("_shouldAutoLoadMasterData", _shouldAutoLoadMasterData);
  fields("_shouldUseCustomParameter", _shouldUseCustomParameter);
  fields("_customRoad", _customRoad);
  fields("_customWave", _customWave);
  fields("_customWaveDatas", _customWaveDatas);
  fields("_isAutoSpawn", _isAutoSpawn);
  fields("_shouldInitSelf", _shouldInitSelf);
}

void EnemySpawnerVM::OnStart() {
  // A model that was handed in before the start is kept.
  if (_shouldInitSelf && !_prop) Init(std::make_shared<EnemySpawnerModel>());
}

void EnemySpawnerVM::Init(std::shared_ptr<EnemySpawnerModel> model) {
  VM::Init(std::move(model));
  if (_skin) _skin->Init();
  _prop->SetViewModel(GetObject());
  if (_shouldUseCustomParameter) {
    _prop->SetWaveDatas(_customWaveDatas);
    _prop->SetRoad(_customRoad);
    _prop->SetWave(_customWave);
    // The waves and the wave number must be in the model by now, because PlaySpawnSequence looks
    // them up there.
    if (_isAutoSpawn) PlaySpawnSequence();
  } else if (_shouldAutoLoadMasterData) {
    _prop->LoadMasterData(_spawnerId);
  }
}

void EnemySpawnerVM::Bind() {
  // An unset road is filtered out, since the handler dereferences it.
  _prop->GetRoad()
      .Where([](const Ref<Road>& road) { return static_cast<bool>(road); })
      .Subscribe(this, [this](const Ref<Road>& road) {
        _splineProjector->SetSpline(road->SplineComputer());
      });
  _prop->OnPlaySpawnSequence.Subscribe(this, [this] { PlaySpawnSequence(); });
  _prop->OnCancelSpawnSequence.Subscribe(this, [this] { _spawnSequence.Clear(); });
  // One flag drives both: a nest that cannot be attacked has its force field up and its bar hidden
  // at full health.
  _prop->CanAttack().Subscribe(this, [this](bool canAttack) {
    _healthBar->SetShouldDisableOnMaxHealth(!canAttack);
    _attackable->SetHasForceField(!canAttack);
  });
  _prop->OnEnemySpawned.Subscribe(_skin, [skin = _skin] { skin->PlaySpawnAnimation(); });
  // Only a change to true gets through. The kind of animation is read at that moment, so
  // SetIsInstantDestroy has to be called before SetIsDestroyed.
  _prop->IsDestroyed().Where(std::identity()).Subscribe(_skin, [skin = _skin, model = _prop.get()] {
    model->IsInstantDestroy() ? skin->PlayInstantDestroyAnimation() : skin->PlayDestroyAnimation();
  });
}

void EnemySpawnerVM::SetEvent() {
  _attackable->Health().Subscribe(this,
                                  [this] { _healthBar->SetProgress(_attackable->HealthRate()); });
  _attackable->IsDied().Subscribe(this, [this](bool isDied) { _prop->SetIsDestroyed(isDied); });
  _attackable->OnDamageTaken.Subscribe(_skin, [skin = _skin] { skin->PlayDamageAnimation(); });
}

void EnemySpawnerVM::PlaySpawnSequence() {
  const SpawnWaveData* wave = _prop->GetSpawnDataAtCurrentWave();
  // The nest has no such wave, so a spawning animation left on by an earlier one is ended.
  if (!wave) return SetSpawning(false);
  // The pointer leads into the same list, so equal addresses mean the final wave. The list cannot
  // be empty here, since a wave was found in it.
  const bool isLastWave = wave == &_prop->WaveDatas().back();
  for (const EnemySpawnData& burst : wave->SpawnDatas) {
    ScheduleBurst(burst, isLastWave && &burst == &wave->SpawnDatas.back());
  }
}

void EnemySpawnerVM::ScheduleBurst(const EnemySpawnData& burst, bool isLastOfAll) {
  constexpr float kShortestBurst = 0.01f;
  // Four enemies over 2 seconds with a BeginTime of 1 come at 1, 1.5, 2 and 2.5, so the last is
  // one period short of the end. With a Count of 0 the loop does not run and the period goes
  // unused.
  const double period = Ratio(std::max(burst.Duration, kShortestBurst), burst.Count);
  for (int i = 0; i < burst.Count; ++i) {
    const bool endsSpawning = isLastOfAll && i + 1 == burst.Count;
    // The burst is copied into the timer, which therefore does not depend on a wave list that
    // LoadMasterData may clear in the meantime.
    Timer::After(_spawnSequence, burst.BeginTime + i * period, [this, burst, endsSpawning] {
      Spawn(burst);
      // Repeats are ignored, so the opening animation plays at the first spawn only. The call also
      // comes before the closing one, so that a wave of a single enemy both begins and ends.
      SetSpawning(true);
      if (endsSpawning) SetSpawning(false);
    });
  }
}

void EnemySpawnerVM::Spawn(const EnemySpawnData& burst) {
  const auto enemy = Instantiate<EnemyVM>(burst.Prefab, GetTransform().Position());
  if (!enemy) return;
  const auto model = std::make_shared<EnemyModel>();
  model->SetRoad(_prop->GetRoad().Value());
  enemy->Init(model);
  if (burst.EnemyId >= 0) model->LoadMasterData(burst.EnemyId);
  enemy->SetState(EnemyStateType::GoToRoad);

  _prop->AddEnemy(model);
  // Holding the model lets its entry be found once the enemy's object is gone. This is what keeps
  // Enemies() to those that still exist.
  enemy->GetObject().OnDestroyed().Subscribe(this, [this, model] { _prop->RemoveEnemy(model); });
  ShieldUntilClear(*enemy);
  // Announced last, so listeners get an enemy that already has its model, state and shield.
  Bus::Publish(OnEnemySpawnMessage{enemy});
}

void EnemySpawnerVM::ShieldUntilClear(EnemyVM& enemy) {
  enemy.GetAttackable()->SetHasForceField(true);
  // The nest's position and the reach are copied, so the test does not need the nest later. The
  // enemy is held by reference, so the wait must not outlive it. With a reach of 3, an enemy at
  // exactly 3 is still shielded.
  const auto isClear = [&enemy, nest = GetTransform().Position(),
                        reach = _prop->ForceFieldDistance] {
    return Distance(nest, enemy.GetTransform().Position()) > reach;
  };
  Timer::When(enemy, isClear, [&enemy] { enemy.GetAttackable()->SetHasForceField(false); });
}

void EnemySpawnerVM::SetSpawning(bool isSpawning) {
  // The state is stored even without a skin, and an unchanged state plays nothing.
  if (std::exchange(_isSpawning, isSpawning) == isSpawning || !_skin) return;
  isSpawning ? _skin->PlayBeginSpawnAnimation() : _skin->PlayEndSpawnAnimation();
}

}  // namespace Ravelin::InGame
