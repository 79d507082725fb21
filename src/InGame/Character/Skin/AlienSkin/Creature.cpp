/*
 * Keeps a fixed stock of tentacles and plants them in groups ahead of the body. RequestLeg takes
 * one from the pool and initializes it, and Leg hands it back through RecycleLeg once it is drawn
 * in. While shown, a late-frame updater first tries to plant a group and then updates the
 * tentacles. Leg itself changes legCount, which limits planting, and deployedLegs, which decides
 * whether a tentacle may let go. EnableRagdoll ends this cycle for good.
 */
#include "InGame/Character/Skin/AlienSkin/Creature.h"

#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/SoftBody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Tween/Tween.h"
#include "InGame/Character/Skin/AlienSkin/Leg.h"

namespace Ravelin::Tentacles {

namespace {

constexpr float kFirstLegLifetime = 0.01f;
/// Faster than this, it never reaches backward.
constexpr float kPurposefulSpeed = 1;
constexpr float kSideways = 90;
/// A foot further off the heading than this is bent half-way back to it.
constexpr float kWidestReach = 45;

constexpr std::string_view kRagdollLayer = "Ragdoll";
constexpr float kRagdollMass = 0.5f;
/// These keep a thrown body within the view.
constexpr float kRagdollDrag = 3;
constexpr float kRagdollAngularDrag = 6;
constexpr float kRagdollStiffness = 0.01f;

void MakeLimp(SceneObject& object, const std::shared_ptr<Mesh>& mesh) {
  std::vector<Vec3> positions;
  for (const MeshVertex& vertex : mesh->Vertices()) {
    positions.push_back(vertex.position);
  }
  const Ref<SoftBody> body = object.AddComponent<SoftBody>();
  body->SetStiffness(kRagdollStiffness);
  body->SetMesh(positions, mesh->Indices());
  // The soft body was given the vertices in the mesh's own order, so the deformed positions go
  // back one for one and the triangles stay as they are.
  body->OnDeformed().Subscribe(body, [body, mesh] { mesh->SetPositions(body->Vertices()); });
}

}  // namespace

REGISTER_COMPONENT(Creature);

void Creature::Describe(Fields& fields) {
  fields.Required("legPrefab", legPrefab);
  fields("legMaterial", legMaterial);
  fields("numberOfLegs", numberOfLegs);
  fields("partsPerLeg", partsPerLeg);
  fields("minimumAnchoredLegs", minimumAnchoredLegs);
  fields("minLegLifetime", minLegLifetime);
  fields("maxLegLifetime", maxLegLifetime);
  fields("newLegRadius", newLegRadius);
  fields("minLegDistance", minLegDistance);
  fields("maxLegDistance", maxLegDistance);
  fields("legResolution", legResolution);
  fields("minGrowCoef", minGrowCoef);
  fields("maxGrowCoef", maxGrowCoef);
  fields("newLegCooldown", newLegCooldown);
}

void Creature::ResetCreature(bool shouldCreateLegs) {
  legCount = 0;
  deployedLegs = 0;
  legPlacerOrigin = Flat(GetTransform().Position());
  for (int i = 0; i < MaxLegs(); ++i) {
    RequestLeg(legPlacerOrigin, kFirstLegLifetime, shouldCreateLegs);
  }
}

void Creature::Show() {
  // The ragdoll is tested first, so that a refused call leaves _isVisible false.
  if (_rigidBody || std::exchange(_isVisible, true)) return;
  isLegCoolDown = false;
  // Drops what was left from before it was hidden: the tentacles give up their places in legCount
  // now and return to the pool at the next update.
  Refresh(/*isInstant=*/true);
  for (const Ref<Leg>& leg : _legs) {
    leg->Show();
  }
  // Late, so that the feet are put down after the body has moved, and do not slide.
  _animationUpdater = EveryLateFrame([this] { OnUpdate(); });
}

void Creature::Hide() {
  if (!std::exchange(_isVisible, false)) return;
  _animationUpdater.Dispose();
  for (const Ref<Leg>& leg : _legs) {
    leg->Hide();
  }
}

void Creature::Refresh(bool isInstant) const {
  for (const Ref<Leg>& leg : _legs) {
    leg->Refresh(isInstant);
  }
}

void Creature::OnUpdate() {
  if (!_isVisible) return;
  TryCreateLeg(/*isForceUpdate=*/false);
  for (const Ref<Leg>& leg : _legs) {
    leg->OnUpdate();
  }
}

void Creature::TryCreateLeg(bool isForceUpdate) {
  if (isLegCoolDown && !isForceUpdate) return;
  // Moved even when no group can be planted: tentacles measure from this point whether they are
  // left behind, and their letting go makes room for the next group.
  legPlacerOrigin = GetTransform().Position() + Normalized(velocity) * newLegRadius;
  // Waits until a whole group fits. With 20 tentacles in groups of 4, it plants at a count of 16
  // but not at 17.
  if (legCount > MaxLegs() - partsPerLeg && !isForceUpdate) return;

  const Vec3 foot = ChooseFootPosition();
  const float lifeTime = Random::Visual().Range(minLegLifetime, maxLegLifetime);
  if (!isForceUpdate) StartRoutine(NewLegCooldown());
  for (int i = 0; i < partsPerLeg && legCount < MaxLegs(); ++i) {
    RequestLeg(foot, lifeTime, /*shouldCreateLegs=*/false);
  }
}

Vec3 Creature::ChooseFootPosition() const {
  const Vec3 body = GetTransform().Position();
  const Vec3 lead = legPlacerOrigin - body;
  const Vec2 scatter = Random::Visual().InsideUnitCircle() * newLegRadius;
  Vec3 reach = lead + Vec3{scatter.x, 0, scatter.y};
  if (Length(velocity) > kPurposefulSpeed && Angle(velocity, reach) > kSideways) reach = -reach;
  // With the default distances the lead is at most 3 long, below 4.5, so the reach is set to 4.5.
  if (Length(Flat(lead)) < minLegDistance) reach = Normalized(reach) * minLegDistance;
  if (Angle(velocity, reach) > kWidestReach) {
    // Averaging two arrows of equal length halves the angle and shortens the reach: 4.5 at 60
    // degrees becomes about 3.9 at 30.
    reach = (reach + Normalized(velocity) * Length(reach)) / 2.f;
  }
  return Flat(body + reach);
}

Task Creature::NewLegCooldown() {
  isLegCoolDown = true;
  co_await Delay(newLegCooldown);
  isLegCoolDown = false;
}

void Creature::RequestLeg(Vec3 footPosition, float lifeTime, bool shouldCreateLegs) {
  const Ref<Leg> leg = TakeLeg(shouldCreateLegs);
  if (!leg) return;
  leg->GetObject().SetActive(true);
  leg->Initialize({.footPosition = footPosition,
                   .legResolution = legResolution,
                   .maxLegDistance = maxLegDistance,
                   .growCoef = Random::Visual().Range(minGrowCoef, maxGrowCoef),
                   .lifeTime = lifeTime},
                  *this);
}

// Until the ragdoll, _legs keeps every tentacle made, while the pool holds only the idle ones.
// With the pool empty and no leave to make more, the result is null and RequestLeg plants nothing.
Ref<Leg> Creature::TakeLeg(bool shouldCreateLegs) {
  if (!availableLegPool.empty()) {
    const Ref<Leg> leg = availableLegPool.back();
    availableLegPool.pop_back();
    return leg;
  }
  if (!shouldCreateLegs) return nullptr;
  // Made outside the body, it wakes even when the body is inactive.
  const Ref<Leg> leg = _legs.emplace_back(Instantiate<Leg>(legPrefab));
  leg->GetTransform().SetParent(GetTransform(), /*keepWorldPose=*/false);
  leg->GetObject().SetSiblingIndex(0);  // A fading ragdoll is painted in this order: the face last.
  leg->SetMaterial(legMaterial);
  return leg;
}

// Called from the tentacle's own update, while OnUpdate walks through _legs, so it must leave that
// list alone. Leg::OnUpdate skips the inactive object until it is taken again.
void Creature::RecycleLeg(Leg& leg) {
  availableLegPool.emplace_back(leg);
  leg.GetObject().SetActive(false);
}

void Creature::EnableRagdoll() {
  if (_rigidBody) return;
  _isVisible = false;
  _animationUpdater.Dispose();
  Tween::Kill(GetTransform());
  // The list is emptied because CombineChildMeshes destroys these tentacles; a later Refresh then
  // finds none.
  for (const Ref<Leg>& leg : std::exchange(_legs, {})) {
    leg->EnableRagdoll();
  }
  availableLegPool.clear();
  CombineChildMeshes();

  GetObject().SetLayer(Layer::Named(kRagdollLayer));
  GetObject().AddComponent<SphereCollider>();
  _rigidBody = GetObject().AddComponent<RigidBody>();
  _rigidBody->SetMass(kRagdollMass);
  _rigidBody->SetDrag(kRagdollDrag);
  _rigidBody->SetAngularDrag(kRagdollAngularDrag);
}

// The order matters: the mesh is baked while the children still exist, and the new object is made
// after the loop, which would otherwise destroy it too.
void Creature::CombineChildMeshes() {
  const auto mesh = std::make_shared<Mesh>(CombineMeshes(GetObject()));
  for (const Ref<SceneObject>& child : GetObject().Children()) {
    child->SetActive(false);
    Destroy(child);
  }
  const Ref<SceneObject> combined = CreateObject("CombinedMesh", GetTransform());
  combined->AddComponent<MeshRenderer>()->SetMesh(mesh);
  MakeLimp(*combined, mesh);
}

}  // namespace Ravelin::Tentacles
