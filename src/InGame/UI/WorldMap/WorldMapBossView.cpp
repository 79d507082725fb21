/*
 * Turns a boss icon towards the map camera and prepares one paused shake, which Entry restarts and
 * Exit pauses. Init has to come first, since it builds that shake.
 */
#include "InGame/UI/WorldMap/WorldMapBossView.h"

namespace Ravelin::InGame {

namespace {

constexpr float kHalfTurn = 180;
constexpr Vec3 kShakeAngles{0, 30, 0};
constexpr float kShakeTime = 0.75f;

}  // namespace

REGISTER_COMPONENT(WorldMapBossView);

void WorldMapBossView::Describe(Fields& fields) { fields.Required("_bossIcon", _bossIcon); }

void WorldMapBossView::Init(float cameraRotationY, Vec3 position, float animationDelay) {
  _bossIcon->SetEulerAngles({0, cameraRotationY + kHalfTurn, 0});
  // Only x and z come from the caller; the height is the icon's own.
  GetTransform().SetPosition({position.x, _bossIcon->Position().y, position.z});
  // Entry replays this same tween at each showing, so it has to outlive its completion.
  _animation = Tween::PunchRotation(_bossIcon, kShakeAngles, kShakeTime)
                   .SetDelay(animationDelay)
                   .SetClock(Clock::Real)
                   .KeepAlive()
                   .Pause();
}

void WorldMapBossView::Entry(bool existBoss) const {
  if (!existBoss) return Exit();
  GetObject().SetActive(true);
  _animation.Restart();
}

void WorldMapBossView::Exit() const {
  _animation.Pause();
  GetObject().SetActive(false);
}

}  // namespace Ravelin::InGame
