/*
 * Goes through the configured parts, hides those picked by a random roll and spawns a loose piece
 * at the pose of each. Throw gives the piece its push, and a delayed tween shrinks and destroys
 * it.
 */
#include "InGame/Character/Skin/Component/SkinnedMeshEjector.h"

#include "Engine/Physics/RigidBody.h"
#include "Engine/Tween/Tween.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(SkinnedMeshEjector);

void SkinnedMeshEjector::EjectingPartData::Describe(Fields& fields) {
  fields("_part", _part);
  fields("_emittingPrefab", _emittingPrefab);
  fields("_percentage", _percentage);
  fields("_power", _power);
  fields("_height", _height);
}

void SkinnedMeshEjector::Describe(Fields& fields) {
  fields("_ejectingPartDatas", _ejectingPartDatas);
  fields("_partScale", _partScale);
}

void SkinnedMeshEjector::EjectParts(float destroyDuration, float destroyDelay) {
  // The pieces are scene objects, and so must come the same way whether or not anything is drawn.
  for (const EjectingPartData& data : _ejectingPartDatas) {
    // _percentage is a share of 1: 0.3 ejects the part about three times in ten. The roll comes
    // before the other checks, so an entry draws from the game's random stream even when nothing
    // is ejected.
    if (Random::Game().Value() > data._percentage) continue;
    if (!data._part) return;
    // Not scaled to nothing, which the animator would undo.
    data._part->GetObject().SetActive(false);
    const auto piece =
        Instantiate(data._emittingPrefab, data._part->Position(), data._part->Rotation());
    if (!piece) continue;

    Transform& pose = piece->GetTransform();
    // Multiplies the prefab's own scale and does not replace it.
    pose.SetLocalScale(pose.LocalScale() * _partScale);
    Throw(*piece, data);
    Tween::Scale(pose, 0.f, destroyDuration).SetDelay(destroyDelay).OnComplete([piece] {
      Destroy(piece);
    });
  }
}

void SkinnedMeshEjector::Throw(const SceneObject& piece, const EjectingPartData& data) const {
  constexpr float kScatter = 2;
  const auto body = piece.GetComponent<RigidBody>();
  // A piece without a rigid body just stays where it was spawned until it shrinks.
  if (!body) return;
  const Transform& self = GetTransform();
  // _height and _power are impulses, not distances. Backwards is judged by where this object faces
  // at the moment of the call, so the body must have been turned first.
  body->AddImpulse(self.Up() * data._height - self.Forward() * data._power +
                   Flat(Random::Game().OnUnitSphere()) * kScatter);
  body->AddTorqueImpulse(Random::Game().OnUnitSphere() * kScatter);
}

}  // namespace Ravelin::InGame
