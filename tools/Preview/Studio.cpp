/*
 * Builds a small set of camera, light and floor in an offscreen window, places subjects on it and
 * films them onto a contact sheet. Close-ups and screens take one subject at a time and clear it
 * away before the next, while the game's view keeps all of them on the set together. Each way of
 * shooting ends in Film, which advances the engine, draws a frame and adds it to the sheet. The
 * camera, floor and environment are shared, so each shot sets what it needs of them anew.
 */
#include "Studio.h"

#include <array>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"

namespace Preview {
namespace {

using namespace Engine;

constexpr int kSamples = 4;
constexpr float kFrameLength = 1.f / 60;
constexpr float kFloorReach = 500;
/// Keeps flat subjects from fighting with the floor.
constexpr float kFloorGap = 0.02f;

constexpr float kCloseUpFieldOfView = 24;
constexpr float kCloseUpPitch = 25;
/// Shows the front and the sunny side.
constexpr float kCloseUpYaw = 150;
// Leaves 8 percent of room around the subject.
constexpr float kCloseUpMargin = 1.08f;
/// Half of what is shown of a subject without meshes, such as an effect.
constexpr float kUsualExtent = 2.5f;

/// From here someone 1.7 m tall is about a twelfth of the screen's height.
constexpr float kGamePitch = 55;
constexpr float kGameDistance = 21;
constexpr float kGameRowWidth = 8;
constexpr float kGameGap = 0.6f;

std::shared_ptr<Mesh> MakeFloor() {
  constexpr float r = kFloorReach;
  auto floor = std::make_shared<Mesh>();
  // Two triangles that share the diagonal from corner 0 to corner 2.
  floor->Set(std::array<Vec3, 4>{{{-r, 0, -r}, {-r, 0, r}, {r, 0, r}, {r, 0, -r}}},
             std::array{0u, 1u, 2u, 0u, 2u, 3u});
  return floor;
}

Template LoadSubject(const std::string& path) {
  const Template subject = Template::Load(path);
  if (!subject) throw ContentError(fmt::format("there is no content/{}.yaml", path));
  return subject;
}

void PrintFigures(const SceneObject& subject, const std::string& path, int number) {
  const Vec3 size = RendererBounds(subject).Size();
  fmt::print("{:3}  {}: {} triangles, {:.2f} x {:.2f} x {:.2f} m\n", number, path,
             CombineMeshes(subject).TriangleCount(), size.x, size.y, size.z);
}

void DirectAnimators(const SceneObject& subject, const std::string& path,
                     const PreviewOptions& options) {
  // With no state asked for, there is nothing to miss. Otherwise one animator that has it is
  // enough, and when none has, the error is logged and the pictures are taken all the same.
  bool isStateFound = options.state.empty();
  for (const Ref<Animator>& animator : subject.GetComponentsInChildren<Animator>()) {
    for (const auto& [name, value] : options.parameters) {
      animator->SetFloat(name, value);
    }
    if (options.state.empty() || !animator->HasState(options.state)) continue;
    animator->Play(options.state);
    isStateFound = true;
  }
  if (!isStateFound) Log::Error("{} has no animator state {}", path, options.state);
}

/// Sets the stands in rows from left to right and from far to near, centred on the origin.
void LayOut(const std::vector<Ref<SceneObject>>& stands) {
  Bounds all;
  Vec3 cursor;
  for (const Ref<SceneObject>& stand : stands) {
    Bounds bounds = RendererBounds(*stand);
    // Takes in the stand's own origin, so that a subject without meshes still has a place. The
    // bounds serve as offsets from the stand, which must not have been moved before.
    bounds.Encapsulate(Vec3());
    // The first of a row stays there however wide it is. Three subjects 3 m wide make a row of
    // two: the third would start at 7.2 and end at 10.2, beyond 8.
    if (cursor.x > 0 && cursor.x + bounds.Size().x > kGameRowWidth) {
      cursor = {0, 0, all.min.z - 2 * kGameGap};
    }
    // Puts the left edge at the cursor and the far edge on the row's line, so deeper subjects
    // reach towards the camera.
    const Vec3 position = cursor - Vec3(bounds.min.x, 0, bounds.max.z);
    stand->GetTransform().SetPosition(position);
    all.Encapsulate({bounds.min + position, bounds.max + position});
    cursor.x += bounds.Size().x + kGameGap;
  }
  // A second pass, as the centre is known only when all have their places.
  for (const Ref<SceneObject>& stand : stands) {
    stand->GetTransform().SetPosition(stand->GetTransform().Position() - Flat(all.Center()));
  }
}

}  // namespace

Studio::Studio(PreviewOptions options)
    : _options(std::move(options)),
      _window({.size = _options.size, .offscreen = true, .multisampling = kSamples}) {
  BuildSet();
}

Texture Studio::Shoot() {
  const std::vector<std::string> paths = ListSubjects();
  if (_options.isGameView) {
    ShootGameView(paths);
    return _sheet.Compose(_options.frames);
  }
  int number = 0;
  for (const std::string& path : paths) {
    // Just one branch is evaluated, so the number rises once for each subject.
    _options.isScreen ? ShootScreen(path, ++number) : ShootCloseUps(path, ++number);
  }
  // With several frames, a row holds whole runs of one angle, and otherwise whole turns of a
  // subject.
  return _sheet.Compose(_options.frames > 1 ? _options.frames : _options.angles);
}

std::vector<std::string> Studio::ListSubjects() const {
  std::vector<std::string> paths;
  for (std::string_view subject : _options.subjects) {
    // Accepts paths as a shell completes them: "content/Models/Tree.yaml" becomes "Models/Tree",
    // and "content/Models/" becomes "Models".
    if (subject.starts_with("content/")) subject.remove_prefix(subject.find('/') + 1);
    if (subject.ends_with(".yaml")) subject = subject.substr(0, subject.rfind('.'));
    if (subject.ends_with('/')) subject.remove_suffix(1);
    const std::vector<std::string> inFolder = Content::I().List(subject, ".yaml");
    // A file wins over a folder of the same name. A name that is neither is kept as well, so that
    // LoadSubject can report it.
    if (inFolder.empty() || Content::I().Find(subject, ".yaml")) {
      paths.emplace_back(subject);
    } else {
      paths.insert(paths.end(), inFolder.begin(), inFolder.end());
    }
  }
  return paths;
}

void Studio::BuildSet() {
  _camera = CreateObject("Camera")->AddComponent<Camera>();
  _environment = _camera->GetObject().AddComponent<Environment>();
  _floor = CreateObject("Floor");
  _floor->GetTransform().SetPosition(kUp * -kFloorGap);
  const Ref<MeshRenderer> renderer = _floor->AddComponent<MeshRenderer>();
  renderer->SetMesh(MakeFloor());
  renderer->SetColor(Color::Parse(_options.ground).value());
  // Close-ups and the game's view aim again; a screen template without a camera of its own is seen
  // from here.
  Aim(_options.focus, kGamePitch, kGameDistance);
}

// A number of 0 prints no figures. The subject hangs under a stand, which the caller can turn or
// move without touching the subject's own transform.
Ref<SceneObject> Studio::Place(const std::string& path, int number) {
  const Ref<SceneObject> stand = CreateObject("Stand");
  const Ref<SceneObject> subject = Instantiate(LoadSubject(path), stand->GetTransform());
  subject->SetActive(true);
  if (const auto effect = subject->GetComponent<ParticleSystem>()) effect->Play();
  DirectAnimators(*stand, path, _options);
  if (number > 0) PrintFigures(*stand, path, number);
  return stand;
}

void Studio::ShootCloseUps(const std::string& path, int number) {
  for (int angle = 0; angle < _options.angles; ++angle) {
    // Each angle gets a fresh copy, so animations and effects start from the beginning in each.
    // The figures are printed for the first alone.
    const Ref<SceneObject> stand = Place(path, angle == 0 ? number : 0);
    // Four angles add 0, 90, 180 and 270 degrees to the yaw.
    const float turn = 360.f * angle / _options.angles;
    stand->GetTransform().SetRotation(Yaw(_options.yaw.value_or(kCloseUpYaw) + turn));

    // Measured from the turned triangles, since the box around a turned box would be larger than
    // the subject.
    Mesh inWorld;
    inWorld.Append(CombineMeshes(*stand), stand->GetTransform().LocalToWorld());
    Bounds bounds = inWorld.LocalBounds();
    // What only dips into the ground is meant to; what is centred on its origin is not.
    const float floor = bounds.Center().y > bounds.Size().y / 8 ? 0 : std::min(bounds.min.y, 0.f);
    _floor->GetTransform().SetPosition(kUp * (floor - kFloorGap));
    if (bounds.IsEmpty() || _options.extent) {
      const float extent = _options.extent.value_or(kUsualExtent);
      // Replaces even measured bounds when an extent is asked for: 2.5 shows that much to each
      // side and as much upwards.
      bounds = {{-extent, 0, 0}, {extent, extent, 0}};
    }
    Frame(bounds);
    Film(number);
    Destroy(stand);
    // Still runs one step, of no length, for the removal to take effect before the next picture.
    Advance(0);
  }
}

void Studio::ShootGameView(std::span<const std::string> paths) {
  std::vector<Ref<SceneObject>> stands;
  for (const std::string& path : paths) {
    stands.push_back(Place(path, static_cast<int>(stands.size()) + 1));
    // A lone subject keeps its own heading; several are turned as in close-ups.
    const float usualYaw = paths.size() > 1 ? kCloseUpYaw : 0;
    stands.back()->GetTransform().SetRotation(Yaw(_options.yaw.value_or(usualYaw)));
  }
  if (stands.size() > 1) LayOut(stands);
  Aim(_options.focus, _options.pitch.value_or(kGamePitch), kGameDistance / _options.zoom);
  Film(1);
}

void Studio::ShootScreen(const std::string& path, int number) {
  const Template subject = LoadSubject(path);
  const Ref<SceneObject> stand = CreateObject("Stand");
  // A UI template without a canvas gets one from its stand, sized by the window.
  if (subject.GetComponent<RectTransform>() && !subject.GetComponent<Canvas>()) {
    stand->AddComponent<RectTransform>();
    stand->AddComponent<Canvas>();
  }
  Instantiate(subject, stand->GetTransform())->SetActive(true);
  DirectAnimators(*stand, path, _options);
  // A scene that brings its own main camera is shown without the floor.
  _floor->SetActive(Camera::Main() == _camera);
  Film(number);
  Destroy(stand);
  Advance(0);
}

void Studio::Aim(const Vec3& target, float pitch, float distance) {
  const Quat rotation = Euler({pitch, 0, 0});
  _camera->GetTransform().SetPositionAndRotation(target - rotation * kForward * distance, rotation);
  // Both planes follow the distance: at 21 m they lie at 1.05 and 210.
  _camera->SetClipPlanes(distance / 20, distance * 10);
  _camera->SetFog(_options.isGameView && _options.zoom >= 1);
  _environment->GetLighting().shadowDistance = std::max(Lighting().shadowDistance, distance * 2);
}

void Studio::Frame(const Bounds& bounds) {
  const float pitch = _options.pitch.value_or(kCloseUpPitch);
  const float slope = std::tan(Radians(kCloseUpFieldOfView) / 2);
  // A small distance to begin with, so that bounds with no size don't put the camera on its
  // target.
  float distance = kFloorGap;
  for (int i = 0; i < Bounds::kCornerCount; ++i) {
    const Vec3 corner = Inverse(Euler({pitch, 0, 0})) * (bounds.Corner(i) - bounds.Center());
    const float reach = std::max(std::abs(corner.x) / _camera->Aspect(), std::abs(corner.y));
    // Finds how far back the camera must be for this corner to fit. Turned into the camera's axes,
    // a corner 1 m off centre and 0.5 m nearer than the middle needs 1.08 / 0.2126 + 0.5, about
    // 5.6 m. The farthest demand wins.
    distance = std::max(distance, reach * kCloseUpMargin / slope - corner.z);
  }
  distance /= _options.zoom;
  _camera->SetFieldOfView(kCloseUpFieldOfView);
  Aim(bounds.Center() + _options.focus, pitch, distance);
  // Has to follow Aim, which sets a shadow distance that may be longer.
  _environment->GetLighting().shadowDistance = distance * 2;
}

void Studio::Film(int number) {
  for (int frame = 0; frame < _options.frames; ++frame) {
    // The time is shared out before each picture: 2 seconds in 4 frames give pictures at 0.5, 1,
    // 1.5 and 2, and none at 0.
    Advance(_options.time / _options.frames);
    const FrameStats stats = _window.DrawFrame();
    _sheet.Add(_window.Capture(), number);
    if (!_options.isGameView && !_options.isScreen) continue;
    fmt::print("drawn: {} triangles in {} calls; shadows: {} in {}\n", stats.triangles,
               stats.drawCalls, stats.shadowTriangles, stats.shadowDrawCalls);
  }
}

void Studio::Advance(float seconds) {
  // Rounds up, so no step is longer than a 60th of a second and together they make the exact time:
  // 0.11 seconds become 7 equal steps. No time at all is still one step.
  const int steps = std::max(static_cast<int>(std::ceil(seconds / kFrameLength)), 1);
  for (int step = 0; step < steps; ++step) {
    _runtime.Step(seconds / steps);
  }
}

}  // namespace Preview
