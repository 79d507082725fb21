#pragma once

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// How flesh takes hits: it shakes and bleeds. A part of the human bodies and of the alien.
class Wounds {
 public:
  explicit Wounds(float shakeStrength) : _shakeStrength(shakeStrength) {}

  void Describe(Fields& fields);
  /// The blood comes from the skin; it is the body that shakes. They may be one.
  void Init(Transform& skin, Transform& body);

  void TakeHit(Ref<SceneObject> causer) const;
  void TakeLastHit(Ref<SceneObject> causer) const { EmitHitEffect(causer, _deathBloodParticle); }

 private:
  void EmitHitEffect(Ref<SceneObject> causer, const Template& effect) const;

  float _shakeDuration = 0.25f;
  float _shakeStrength;
  int _shakeVibrato = 50;
  Template _damageBloodParticle;
  Template _deathBloodParticle;

  Ref<Transform> _skin;
  Ref<Transform> _body;
  Vec3 _bodyOrigin;
  bool _shouldEmitBloodEffect = false;
};

}  // namespace Ravelin::InGame
