#pragma once

#include <gmock/gmock.h>

#include <string>

#include "Engine/Resources/Content.h"
#include "InGame/Common/Attackable.h"
#include "InGame/Common/Road/Road.h"
#include "Support/ServiceTest.h"

namespace Ravelin::InGame {

/// The services and an empty field, on which a test puts real templates and dummies to shoot at.
class ArenaTest : public ServiceTest {
 protected:
  static constexpr float kDummyHealth = 10000;

  /// Instantiates a template given as text.
  Ref<SceneObject> Spawn(std::string_view yaml, Vec3 position = {}) {
    if (_spawned == 0) Content::I().AddOverlay(_content.Path());
    const std::string path = fmt::format("Test/Spawned{}", ++_spawned);
    _content.Write(path + ".yaml", yaml);
    return Instantiate(Template::Load(path), position);
  }

  /// A straight road of one width, from its start to its end.
  Ref<Road> SpawnRoad(Vec3 start, Vec3 end, float width) {
    constexpr std::string_view kRoad = R"(
components:
  Road: {{_splineComputer: .}}
  Spline:
    _points: [{{position: [{}, {}, {}], width: {}}}, {{position: [{}, {}, {}], width: {}}}]
)";
    return Spawn(fmt::format(kRoad, start.x, start.y, start.z, width, end.x, end.y, end.z, width))
        ->GetComponent<Road>();
  }

  /// It stands still, and is as large as a zombie.
  Ref<Attackable> SpawnDummy(Vec3 position, TeamType team = TeamType::Enemy) {
    constexpr std::string_view kDummy = R"(
layer: {0}
components:
  CapsuleCollider: {{_radius: 0.45, _center: [0, 1, 0]}}
  Attackable: {{_team: {0}, _health: {1}, _maxHealth: {1}}}
)";
    return Spawn(fmt::format(kDummy, EnumName(team), kDummyHealth), position)
        ->GetComponent<Attackable>();
  }

  static float DamageTo(const Ref<Attackable>& dummy) {
    return kDummyHealth - dummy->Health().Value();
  }

  /// An owner that lasts to the end of the test.
  Scope scope;

 private:
  TempFolder _content;
  int _spawned = 0;
};

}  // namespace Ravelin::InGame
