/*
 * Runs a Bullet step over the parts submitted since the last one. Submit finds or builds the
 * Member for a key and loads the part's mass, pose and velocities into it. Step drops the members
 * that were not submitted, lets Bullet move the others and clears their marks. ResultOf then reads
 * the outcome, which stands until the key is submitted again or dropped.
 */
#include "Engine/Physics/ContactSolver.h"

#include <btBulletDynamicsCommon.h>

#include <map>
#include <variant>

#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/Constants.h"

namespace Engine::Physics {
namespace {

using Part = ContactSolver::Part;

/// Slower impacts do not bounce, or a resting body would hop for ever.
constexpr float kSlowestBounce = 1;
// Lets sizes that differ by mere rounding count as equal, so that a body is not rebuilt for them.
constexpr float kSizeTolerance = 1e-3f;
constexpr int kPooledContacts = 256;

/// A body's shape lives inside it, as the ground's does in the world.
using BulletShape = std::variant<btBoxShape, btSphereShape, btCapsuleShape>;

BulletShape MakeShape(const Shape& shape) {
  if (shape.isBox) return BulletShape(std::in_place_type<btBoxShape>, ToBullet(shape.halfSize));
  if (shape.halfSize.y == 0) return BulletShape(std::in_place_type<btSphereShape>, shape.radius);
  // Bullet measures a capsule between the centres of its two caps, which is twice the half length
  // and leaves out the radius.
  return BulletShape(std::in_place_type<btCapsuleShape>, shape.radius, 2 * shape.halfSize.y);
}

btCollisionShape* AsCollisionShape(BulletShape& shape) {
  return std::visit([](btCollisionShape& held) { return &held; }, shape);
}

// Compares what Load cannot change on an existing member: the shape, the layer and whether it is
// an obstacle.
bool HaveSameBuild(const Part& a, const Part& b) {
  return glm::distance(a.shape.halfSize, b.shape.halfSize) < kSizeTolerance &&
         std::abs(a.shape.radius - b.shape.radius) < kSizeTolerance &&
         (a.mass == 0) == (b.mass == 0) && a.layer == b.layer;
}

btTransform PoseOf(const Shape& shape) {
  return btTransform(ToBullet(glm::quat_cast(shape.axes)), ToBullet(shape.center));
}

/// A Bullet body that is in its world for as long as it exists.
class Member {
 public:
  Member(btDynamicsWorld& world, const Part& part)
      : _world(world),
        _build(part),
        _shape(MakeShape(part.shape)),
        _body(part.mass, nullptr, AsCollisionShape(_shape)) {
    _body.setWorldTransform(PoseOf(part.shape));
    _world.addRigidBody(&_body, static_cast<int>(LayerMask::Of(part.layer).bits),
                        static_cast<int>(part.partners.bits));
    // Bullet must not put bodies to sleep by itself: a body that rests is simply no longer
    // submitted.
    if (part.mass > 0) _body.setActivationState(DISABLE_DEACTIVATION);
  }
  // The world keeps the address of _body, so a member must stay where it was built.
  Member(const Member&) = delete;
  ~Member() { _world.removeRigidBody(&_body); }

  bool Fits(const Part& part) const { return HaveSameBuild(_build, part); }
  const btRigidBody& Body() const { return _body; }

  void Load(const Part& part) {
    _body.setMassProps(part.mass, ToBullet(Vec3(part.inertia)));
    _body.setLinearVelocity(ToBullet(part.velocity));
    _body.setAngularVelocity(ToBullet(part.angularVelocity));
    // Comes after the mass and the velocities, because Bullet derives the inertia along the
    // world's axes here and copies the velocities for its interpolation.
    _body.setCenterOfMassTransform(PoseOf(part.shape));
    // Bullet multiplies the values of both sides, so an obstacle leaves it to the body.
    _body.setRestitution(part.mass > 0 ? part.bounce : 1);
    _body.setFriction(part.mass > 0 ? part.friction : 1);
    isSubmitted = true;
  }

  bool isSubmitted = false;

 private:
  btDynamicsWorld& _world;
  Part _build;
  // Declared before _body, which points into it: built first and destroyed last.
  BulletShape _shape;
  btRigidBody _body;
};

/// Pairs a body with an obstacle whose layer it collides with, and nothing else.
struct BodyAgainstObstacle : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    const auto isStatic = [](const btBroadphaseProxy* proxy) {
      return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticObject();
    };
    // One side naming the other's layer is enough.
    const int layers = (a->m_collisionFilterGroup & b->m_collisionFilterMask) |
                       (b->m_collisionFilterGroup & a->m_collisionFilterMask);
    // Exactly one of the two must be static, which rules out two bodies as well as two obstacles.
    return layers != 0 && isStatic(a) != isStatic(b);
  }
};

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

}  // namespace

// The order of the fields matters, as they are destroyed from the last to the first. The members
// go first and take their bodies out of `dynamics`, which in turn goes before the solver,
// broadphase and dispatcher that it points to.
struct ContactSolver::World {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  BodyAgainstObstacle filter;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btStaticPlaneShape groundShape{{0, 1, 0}, kGroundHeight};
  btRigidBody ground{0, nullptr, &groundShape};
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
  std::map<Key, Member> members;
};

ContactSolver::ContactSolver() : _world(std::make_unique<World>()) {
  btDiscreteDynamicsWorld& dynamics = _world->dynamics;
  // Gravity is already in the submitted velocities.
  dynamics.setGravity({0, 0, 0});
  dynamics.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
  // The broadphase finds pairs in an order that depends on addresses.
  dynamics.getDispatchInfo().m_deterministicOverlappingPairs = true;
  dynamics.getPairCache()->setOverlapFilterCallback(&_world->filter);

  // The factor 1 leaves a body's own value as it is, as with obstacles.
  _world->ground.setRestitution(1);
  _world->ground.setFriction(1);
  dynamics.addRigidBody(&_world->ground, btBroadphaseProxy::AllFilter,
                        btBroadphaseProxy::AllFilter);
}

ContactSolver::~ContactSolver() = default;

void ContactSolver::Submit(Key key, const Part& part) {
  auto& members = _world->members;
  // A part with another size, layer or kind needs a new Bullet body, so the old member goes and
  // the line below builds one under the same key.
  if (const auto old = members.find(key); old != members.end() && !old->second.Fits(part)) {
    members.erase(old);
  }
  // Builds the member in place if the key is new. Load runs in either case, so what Bullet worked
  // out last time is overwritten by the part.
  members.try_emplace(key, _world->dynamics, part).first->second.Load(part);
}

void ContactSolver::Step(float seconds) {
  auto& members = _world->members;
  // Has to happen before the step, or bodies would still collide with what is no longer there.
  std::erase_if(members, [](const auto& member) { return !member.second.isSubmitted; });
  if (members.empty()) return;

  // With no substeps Bullet advances once by exactly `seconds`, instead of cutting the time into
  // steps of its own.
  _world->dynamics.stepSimulation(seconds, /*maxSubSteps=*/0);
  for (auto& [key, member] : members) {
    member.isSubmitted = false;
  }
}

ContactSolver::Result ContactSolver::ResultOf(Key key) const {
  // Throws if the key is unknown, as it is once a step has dropped the part.
  const btRigidBody& body = _world->members.at(key).Body();
  return {.center = FromBullet(body.getCenterOfMassPosition()),
          .rotation = FromBullet(body.getOrientation()),
          .velocity = FromBullet(body.getLinearVelocity()),
          .angularVelocity = FromBullet(body.getAngularVelocity())};
}

}  // namespace Engine::Physics
