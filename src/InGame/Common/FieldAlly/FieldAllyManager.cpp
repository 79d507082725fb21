/*
 * Runs the allies found below the manager: it gives each a model, hides them, gathers them in a
 * crowd, and sends them past a meeting point to their own places. Spawning records where each ally
 * stood, and the later walk ends there. Each use checks that the ally still exists, as entries are
 * not removed.
 */
#include "InGame/Common/FieldAlly/FieldAllyManager.h"

#include "InGame/Character/Ally/AllyVM.h"
#include "InGame/Character/Ally/State/AllyStates.h"

namespace Ravelin::InGame {

namespace {

// Seconds. Each ally waits a random time up to this, so they do not all set off at once.
constexpr float kLongestHesitation = 0.5f;

}  // namespace

REGISTER_COMPONENT(FieldAllyManager);

void FieldAllyManager::Describe(Fields& fields) {
  fields.Required("_enterBeginPosition", _enterBeginPosition);
  fields("_spawnRadius", _spawnRadius);
}

void FieldAllyManager::Init(std::shared_ptr<FieldAllyManagerModel> model) {
  VM::Init(std::move(model));
  for (const Ref<AllyVM>& ally : GetObject().GetComponentsInChildren<AllyVM>()) {
    const auto allyModel = std::make_shared<AllyModel>();
    // Model and member are added together, which keeps both lists in the same order.
    _prop->AddAlly(allyModel);
    _allies.push_back({.Ally = ally, .Prop = allyModel});
    ally->Init(allyModel);
  }
  // Hidden only after every ally has been initialised.
  HideAllies();
}

void FieldAllyManager::SpawnAllies() {
  ShowAllies();
  for (Member& member : _allies) {
    if (!member.Ally) continue;
    Transform& body = member.Ally->GetTransform();
    // Recorded only the first time; a second spawn would otherwise take a place in the crowd for
    // home.
    if (!member.OriginalPosition) member.OriginalPosition = body.Position();
    const Vec3 offset = RandomOffset();
    // Facing against the offset turns each ally to the middle of the crowd: one at (1, 0, 0) looks
    // along (-1, 0, 0).
    body.SetPositionAndRotation(_enterBeginPosition->Position() + offset, LookRotation(-offset));
  }
}

void FieldAllyManager::PlayAlliesEnteringAnimation(Vec3 gatePosition) {
  ShowAllies();
  for (const Member& member : _allies) {
    if (member.Ally) SendOutAndBack(member, gatePosition + RandomOffset());
  }
}

void FieldAllyManager::SendOutAndBack(const Member& member, Vec3 meetingPoint) const {
  member.Prop->SetTargetWalkPosition(meetingPoint);
  const auto walk = member.Prop->StateMachine.GetState<AllyStateWalkToPoint>();
  if (!walk) return;

  // An ally that was never put into the crowd returns to where it stands now.
  const Vec3 home = member.OriginalPosition.value_or(member.Ally->GetTransform().Position());
  const auto setOff = [ally = member.Ally] { ally->SetState(AllyStateType::WalkToPoint); };
  // Only the first arrival counts. Reaching home raises the same event, and a lasting subscription
  // would send the ally off again.
  walk->OnReached.First().Subscribe(member.Ally, [prop = member.Prop, home, setOff] {
    prop->SetTargetWalkPosition(home);
    setOff();
  });
  // Started after the subscription, so the first arrival cannot be missed.
  Timer::After(member.Ally, Random::Game().Range(0.f, kLongestHesitation), setOff, Clock::Real);
}

void FieldAllyManager::SetAlliesActive(bool isActive) const {
  for (const Member& member : _allies) {
    if (member.Ally) member.Ally->GetObject().SetActive(isActive);
  }
}

Vec3 FieldAllyManager::RandomOffset() const {
  return Flat(Random::Game().InsideUnitSphere()) * _spawnRadius;
}

}  // namespace Ravelin::InGame
