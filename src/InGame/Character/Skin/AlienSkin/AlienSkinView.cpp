/*
 * Drives the alien's body by passing visibility, velocity and refreshes on to a Creature, and hits
 * to the wounds. Death starts the skin effect and then either turns the creature into a ragdoll
 * and throws it, or sinks it. Both ways end in the thinning tween, whose completion calls back.
 * Init has to come first, since it makes the tentacles and reads the death parameters.
 */
#include "InGame/Character/Skin/AlienSkin/AlienSkinView.h"

#include "Engine/Physics/RigidBody.h"
#include "InGame/Camera/DynamicCulling.h"
#include "InGame/Character/Skin/AlienSkin/Creature.h"
#include "InGame/Character/Skin/AlienSkin/CylinderMesh.h"
#include "InGame/Character/Skin/Component/SkinEffect.h"
#include "Shared/Service/ParameterService.h"

namespace Ravelin::InGame {

namespace {

constexpr float kThrowImpulse = 8;
constexpr float kThrowScatter = 3;
constexpr float kSpinImpulse = 15;

}  // namespace

REGISTER_COMPONENT(AlienSkinView);

void AlienSkinView::Describe(Fields& fields) {
  EnemySkinView::Describe(fields);
  fields.Required("_creature", _creature);
  _wounds.Describe(fields);
}

void AlienSkinView::Init() {
  _wounds.Init(GetTransform(), _creature->GetTransform());
  // The tentacles and their spikes must exist before the base set-up, so that the skin's tints can
  // find them.
  _creature->Init();
  _deathDuration = ParameterService::I().GetParam("alien_death_duration");
  _shouldBeRagdollUponDeath = ParameterService::I().GetBool("make_ragdoll_upon_death");
  EnemySkinView::Init();
  // One that stood in view before it came to life has missed the news.
  if (_dynamicCulling && _dynamicCulling->IsVisible()) OnVisible();
}

void AlienSkinView::OnVisible() { _creature->Show(); }
void AlienSkinView::OnInvisible() { _creature->Hide(); }
void AlienSkinView::SetVelocity(Vec3 velocity) { _creature->velocity = velocity; }
void AlienSkinView::Refresh() { _creature->Refresh(/*isInstant=*/false); }

void AlienSkinView::PlayDamageEffect(Ref<SceneObject> causer) {
  EnemySkinView::PlayDamageEffect(causer);
  _wounds.TakeHit(causer);
}

void AlienSkinView::PlayDeathEffect(Ref<SceneObject> causer, Callback<> onCompleted) {
  if (_skinEffect) _skinEffect->PlayDeathEffect();
  PlayDeathCue();
  _wounds.TakeLastHit(causer);
  if (_shouldBeRagdollUponDeath) {
    EnableRagdoll();
    if (causer) ThrowAwayFrom(*causer);
  } else {
    Tween::MoveY(_creature->GetTransform(), 0, _deathDuration).SetEase(Ease::OutCirc);
  }
  ThinOut().OnComplete(onCompleted);
}

void AlienSkinView::EnableRagdoll() const {
  _creature->EnableRagdoll();
  if (!_skinEffect) return;
  // The renderers that were being tinted have given way to the combined one.
  _skinEffect->Init();
  // On a death this has been started once already, but on renderers that the ragdoll has replaced,
  // so it starts again on the new one.
  _skinEffect->PlayDeathEffect();
}

// Needs the rigid body that EnableRagdoll adds. At the ragdoll's mass of 0.5, the push of 8 alone
// gives a speed of 16.
void AlienSkinView::ThrowAwayFrom(const SceneObject& killer) const {
  const Vec3 away = Normalized(GetTransform().Position() - killer.GetTransform().Position());
  for (const Ref<RigidBody>& body : GetObject().GetComponentsInChildren<RigidBody>()) {
    body->AddImpulse(away * kThrowImpulse + Random::Visual().OnUnitSphere() * kThrowScatter + kUp);
    body->AddTorqueImpulse(away * kSpinImpulse);
  }
}

// With InCirc the width hardly changes at first: half-way through, the scale is still about 1 -
// 0.13 = 0.87. A tube shows a new width only at its next build.
Tween AlienSkinView::ThinOut() const {
  const auto tubes =
      _creature->GetObject().GetComponentsInChildren<Tentacles::CylinderMesh>(Search::All);
  const auto setWidth = [tubes](float scale) {
    for (const auto& tube : tubes) {
      if (tube) tube->SetWidthScale(scale);
    }
  };
  return Tween::Value(_creature, 1.f, 0.f, _deathDuration, setWidth).SetEase(Ease::InCirc);
}

}  // namespace Ravelin::InGame
