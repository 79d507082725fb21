/*
 * Runs the life of one tentacle. Initialize, called by the creature, rolls a random shape and adds
 * the tentacle to legCount; OnUpdate then eases progression toward growTarget and redraws the part
 * of the curve that shows. Age, distance, hiding or a refresh sets growTarget to 0, and the
 * tentacle shrinks until it returns to the creature's pool. On its way it keeps the creature's two
 * counters up to date.
 */
#include "InGame/Character/Skin/AlienSkin/Leg.h"

#include "Engine/Effects/LineRenderer.h"
#include "Engine/Render/MeshRenderer.h"
#include "InGame/Character/Skin/AlienSkin/Creature.h"
#include "InGame/Character/Skin/AlienSkin/CylinderMesh.h"
#include "InGame/Character/Skin/AlienSkin/SpikyLine.h"

namespace Ravelin::Tentacles {

namespace {

// Stages of the progression.
constexpr float kDeployed = 0.9f;
// Below this, a tentacle being drawn in gives up its place in legCount, so a new group can be due
// before it is gone.
constexpr float kRemoved = 0.5f;
// Easing only nears 0, so the end needs a cut-off. At 10% a frame, one drawn in from 1 gets below
// 0.05 after 29 frames.
constexpr float kGone = 0.05f;

/// The share of the way to the foot at which the arch is highest.
constexpr float kCrest = 0.4f;
/// The handles between crest and foot: the share of that way which each lies along, and down.
constexpr std::array<Vec2, 4> kDescent{{{0.2f, 0.1f}, {0.4f, 0.2f}, {0.6f, 0.3f}, {1, 0.4f}}};
/// The writhing dies down toward the foot.
constexpr std::array kWrithing{1.f, 1.f, 1.f, 0.5f, 0.25f};

}  // namespace

REGISTER_COMPONENT(Leg);

Vec3 Leg::GetPointOnCurve(Handles handles, float t) {
  // De Casteljau's method: each round blends neighbours, until one point is left of eight. The
  // array can be overwritten in place because it is a copy.
  for (int count = kHandlesCount - 1; count > 0; --count) {
    for (int i = 0; i < count; ++i) {
      handles[i] = Lerp(handles[i], handles[i + 1], t);
    }
  }
  return handles.front();
}

// Resolution 4 and t 0.6 give the points at 0, 0.25, 0.5 and 0.6. At t 1 the end comes twice.
std::vector<Vec3> Leg::GetSamplePoints(const Handles& handles, int resolution, float t) {
  const int steps = std::max(resolution, 1);
  std::vector<Vec3> points;
  points.reserve(steps + 2);
  for (float share = 0; share <= t; share += 1 / static_cast<float>(steps)) {
    points.push_back(GetPointOnCurve(handles, share));
  }
  points.push_back(GetPointOnCurve(handles, t));
  return points;
}

void Leg::Describe(Fields& fields) {
  fields.Required("meshRenderer", meshRenderer);
  fields("spikyLine", spikyLine);
  fields("legMinHeight", legMinHeight);
  fields("legMaxHeight", legMaxHeight);
  fields("handleOffsetMinRadius", handleOffsetMinRadius);
  fields("handleOffsetMaxRadius", handleOffsetMaxRadius);
  fields("finalFootDistance", finalFootDistance);
  fields("minDuration", minDuration);
  fields("minRotSpeed", minRotSpeed);
  fields("maxRotSpeed", maxRotSpeed);
  fields("minOscillationSpeed", minOscillationSpeed);
  fields("maxOscillationSpeed", maxOscillationSpeed);
}

void Leg::OnWake() {
  cylinderMesh = GetComponent<CylinderMesh>();
  legLine = GetComponent<LineRenderer>();
}

void Leg::Initialize(const Planting& planting, Creature& creature) {
  _planting = planting;
  myCreature = creature;
  DrawShape();
  ++creature.legCount;
  growTarget = 1;
  isRemoved = false;
  canDie = false;
  Sethandles();
  if (!_isVisible) return;  // Showing it will draw it in, so there is nothing to wait for.
  StartRoutine(WaitToDie());
  StartRoutine(WaitAndDie(planting.lifeTime));
}

void Leg::DrawShape() {
  Random& random = Random::Visual();
  for (Vec3& offset : handleOffsets) {
    const float radius = random.Range(handleOffsetMinRadius, handleOffsetMaxRadius);
    offset = random.OnUnitSphere() * radius;
  }
  const Vec2 toe = Normalized(random.InsideUnitCircle()) * finalFootDistance;
  // Sethandles reads this last handle as the foot and never sets it, so DrawShape must run first.
  handles.back() = _planting.footPosition + Vec3{toe.x, 0, toe.y};
  legHeight = random.Range(legMinHeight, legMaxHeight);
  rotationSpeed = random.Range(minRotSpeed, maxRotSpeed);
  oscillationSpeed = random.Range(minOscillationSpeed, maxOscillationSpeed);
  oscillationProgress = 0;
}

Task Leg::WaitToDie() {
  co_await Delay(minDuration);
  canDie = true;
}

Task Leg::WaitAndDie(float lifeTime) {
  co_await Delay(lifeTime);
  // With 2 legs of 4 parts, it holds on until at least 8 tentacles are deployed.
  co_await While([this] { return myCreature->deployedLegs < myCreature->MinimumAnchoredParts(); });
  growTarget = 0;
}

void Leg::OnUpdate() {
  if (_isRagolled || !_isVisible || !GetObject().IsActiveSelf()) return;
  if (IsLeftBehind()) growTarget = 0;
  progression = Lerp(progression, growTarget, _planting.growCoef * Time::Delta());
  SetDeployed(progression > kDeployed);

  if (growTarget == 0 && progression < kRemoved) MarkRemoved();
  if (growTarget == 0 && progression < kGone) {
    legLine->SetPositionCount(0);
    // By now SetDeployed and MarkRemoved have taken it out of both counters, so the next
    // Initialize can count it afresh.
    return myCreature->RecycleLeg(*this);
  }
  Sethandles();
  legLine->SetPositions(GetSamplePoints(handles, _planting.legResolution, progression));
  cylinderMesh->BuildMesh();
}

// Needs more than the minimum, so that enough still hold when this one goes. The distance counts
// from legPlacerOrigin: with that 3 ahead of the body and a limit of 6.3, a foot straight behind
// lets go beyond 3.3 from the body.
bool Leg::IsLeftBehind() const {
  return canDie && myCreature->deployedLegs > myCreature->MinimumAnchoredParts() &&
         Length(Flat(myCreature->legPlacerOrigin - FootPosition())) > _planting.maxLegDistance;
}

void Leg::SetDeployed(bool isNowDeployed) {
  if (std::exchange(isDeployed, isNowDeployed) == isNowDeployed) return;
  myCreature->deployedLegs += isDeployed ? 1 : -1;
}

void Leg::MarkRemoved() {
  if (!std::exchange(isRemoved, true)) --myCreature->legCount;
}

void Leg::Sethandles() {
  const Vec3 body = GetTransform().Position();
  const Vec3 foot = handles.back();
  Vec3 crest = Lerp(body, foot, kCrest);
  crest.y = body.y + legHeight;

  size_t next = 0;
  handles[next++] = body;
  handles[next++] = (body + crest) / 2.f;
  handles[next++] = crest;
  for (const Vec2& share : kDescent) {
    // From a crest at height 5 to a foot at 0, these handles lie at 4.5, 4, 3.5 and 3, the last
    // one straight above the foot.
    handles[next++] = crest + (foot - crest) * Vec3{share.x, share.y, share.x};
  }

  // Comes before the offsets are added, since the turning axes are taken from the plain handles.
  RotateHandleOffset();
  for (int i = 0; i < kWrithingHandles; ++i) {
    handles[i + 1] += handleOffsets[i] * kWrithing[i];
  }
}

void Leg::RotateHandleOffset() {
  oscillationProgress = Repeat(oscillationProgress + Time::Delta() * oscillationSpeed, 360);
  // With a speed of 60 and a frame of 0.02 s, the turn swings between 2.2 and -0.2 degrees.
  const float angle = rotationSpeed * Time::Delta() * std::cos(Radians(oscillationProgress)) + 1;
  for (int i = 0; i < kWrithingHandles; ++i) {
    handleOffsets[i] = AngleAxis(angle, handles[i + 2] - handles[i]) * handleOffsets[i];
  }
}

void Leg::Show() {
  if (!std::exchange(_isVisible, true)) SetPartsVisible(true);
}

void Leg::Hide() {
  if (!std::exchange(_isVisible, false)) return;
  growTarget = 0;
  StopAllRoutines();
  SetPartsVisible(false);
}

void Leg::SetPartsVisible(bool isVisible) const {
  cylinderMesh->SetEnabled(isVisible);
  if (!spikyLine) return;
  spikyLine->SetEnabled(isVisible);
  isVisible ? spikyLine->Show() : spikyLine->Hide();
}

void Leg::Refresh(bool isInstant) {
  growTarget = 0;
  if (!isInstant) return;
  progression = 0;
  // Gives its place back now; deployedLegs and the pool wait for the next update.
  MarkRemoved();
  legLine->SetPositionCount(0);
}

void Leg::SetMaterial(const Material& material) const { meshRenderer->SetMaterial(material); }

}  // namespace Ravelin::Tentacles
