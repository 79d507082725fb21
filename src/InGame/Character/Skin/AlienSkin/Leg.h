#pragma once

#include <array>
#include <vector>

#include "Shared/Prelude.h"

namespace Engine {
class LineRenderer;
class MeshRenderer;
struct Material;
}  // namespace Engine

namespace Ravelin::Tentacles {

class Creature;
class CylinderMesh;
class SpikyLine;

/// One tentacle: a writhing Bézier curve that grows from its creature's centre to a point on the
/// ground, holds on there, and is drawn back in.
class Leg final : public Component {
 public:
  static constexpr int kHandlesCount = 8;
  using Handles = std::array<Vec3, kHandlesCount>;

  /// Where and how a tentacle is to grow.
  struct Planting {
    Vec3 footPosition;
    /// Samples along the whole curve.
    int legResolution = 1;
    /// How far the foot may be left behind.
    float maxLegDistance = 0;
    float growCoef = 0;
    float lifeTime = 0;
  };

  /// `t` is clamped to [0, 1].
  static Vec3 GetPointOnCurve(Handles handles, float t);
  /// The curve from its start up to `t`, in steps of 1 / `resolution`, and the point at `t`.
  static std::vector<Vec3> GetSamplePoints(const Handles& handles, int resolution, float t);

  void Describe(Fields& fields) override;
  void Initialize(const Planting& planting, Creature& creature);
  void OnUpdate();
  void Show();
  void Hide();
  /// Draws it in. It goes back to the pool at the update that finds it gone.
  void Refresh(bool isInstant);
  void SetMaterial(const Material& material) const;
  /// Freezes it.
  void EnableRagdoll() { _isRagolled = true; }

  Vec3 FootPosition() const { return _planting.footPosition; }
  bool IsDeployed() const { return isDeployed; }

 private:
  static constexpr int kWrithingHandles = 5;

  void OnWake() override;
  void DrawShape();
  Task WaitToDie();
  Task WaitAndDie(float lifeTime);
  bool IsLeftBehind() const;
  void SetDeployed(bool isNowDeployed);
  void MarkRemoved();
  void Sethandles();
  void RotateHandleOffset();
  void SetPartsVisible(bool isVisible) const;

  Ref<MeshRenderer> meshRenderer;
  Ref<SpikyLine> spikyLine;
  /// Of its arch, above the body.
  float legMinHeight = 0;
  float legMaxHeight = 0;
  float handleOffsetMinRadius = 0;
  float handleOffsetMaxRadius = 0;
  /// How far from the foot's point it ends, so that the parts of one leg spread like toes.
  float finalFootDistance = 0;
  /// Before this, being left behind does not draw it in.
  float minDuration = 0;
  float minRotSpeed = 0;
  float maxRotSpeed = 0;
  float minOscillationSpeed = 0;
  float maxOscillationSpeed = 0;

  Ref<Creature> myCreature;
  Ref<CylinderMesh> cylinderMesh;
  Ref<LineRenderer> legLine;
  Planting _planting;
  Handles handles;
  std::array<Vec3, kWrithingHandles> handleOffsets;
  float legHeight = 0;
  float rotationSpeed = 0;
  float oscillationSpeed = 0;
  float oscillationProgress = 0;
  /// 1 while it grows or holds on, 0 while it is drawn in.
  float growTarget = 1;
  /// The share of the curve that shows.
  float progression = 0;
  bool isDeployed = false;
  bool isRemoved = false;
  bool canDie = false;
  bool _isVisible = false;
  bool _isRagolled = false;
};

}  // namespace Ravelin::Tentacles
