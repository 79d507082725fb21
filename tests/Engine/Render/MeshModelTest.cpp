/*
 * Builds models from short YAML texts and checks the meshes by volume, normals, bounds, triangle
 * counts and colours. Build writes a text to a new content file and loads it through Resources;
 * BuildShape wraps one shape entry in such a text and returns the whole mesh. The later tests turn
 * to files that include or extend one another, to templates made from a model's parts, and to the
 * messages for wrong input.
 */
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Model/MeshModel.h"
#include "Engine/Support/EngineTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class MeshModelTest : public EngineTest {
 protected:
  Resource<MeshModel> Build(std::string_view yaml) {
    // The counter gives each call its own path, so a test can build several models without writing
    // over an earlier one.
    const std::string path = fmt::format("Models/Test{}", ++_count);
    Write(path + ".yaml", yaml);
    return Resources::Load<MeshModel>(path);
  }
  Mesh BuildShape(std::string_view entry) {
    // The triple braces leave one literal pair around the entry, which is why entries are written
    // without their own.
    return Build(fmt::format("shapes: [{{{}}}]", entry))->WholeMesh();
  }

 private:
  int _count = 0;
};

/// Measured from off-centre, so that a hole or a face turned inside out changes it.
float VolumeOf(const Mesh& mesh, Vec3 from = {3, 5, 7}) {
  float volume = 0;
  for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
    const auto corner = [&](int k) {
      return mesh.Vertices()[mesh.Indices()[i + k]].position - from;
    };
    // Adds the signed volume of the tetrahedron between the triangle and the viewpoint. On a
    // closed mesh the parts outside the body cancel out, whatever the viewpoint; a face turned the
    // wrong way is subtracted instead of added.
    volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST_F(MeshModelTest, SolidShapesAreClosedAndFaceOutwards) {
  // Some of the sums: the taper to 0 along one axis halves a box of 8 to 4, and shearing keeps its
  // volume; mirroring by x and z doubles twice, 1 to 4, if the copies are not left inside out; the
  // capsule's 4 includes its caps, so 2 pi + 4 pi / 3 = 10 pi / 3. The slab has the same L-shaped
  // outline as the extrusion, run the other way round, and must still face outwards.
  const std::pair<std::string_view, float> kVolumes[] = {
      {"box: [1, 2, 3]", 6},
      {"box: 2, bevel: 0.1", 7.885f},
      {"box: 2, taper: [1, 0], shear: [1, 0]", 4},
      {"box: 1, at: [2, 0, 0], mirror: xz", 4},
      {"cylinder: [1, 2], sides: 48", 2 * kPi},
      {"cylinder: [1, 2], sides: 48, arc: 270", 1.5f * kPi},
      {"cone: [1, 3], sides: 48", kPi},
      {"sphere: 1, sides: 48, rings: 24", 4 * kPi / 3},
      {"dome: 1, sides: 48, rings: 12", 2 * kPi / 3},
      {"ico: 1, detail: 3, jitter: 0.01", 4 * kPi / 3},
      {"capsule: [1, 4], sides: 48, rings: 12", 10 * kPi / 3},
      {"torus: [2, 0.5], sides: 48, rings: 32, arc: 180", kPi * kPi / 2},
      {"extrude: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2", 6},
      {"slab: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], height: 2", 6},
      {"tube: [[0, 0, 0], [0, -2, 0]], radius: 1, sides: 48", 2 * kPi},
  };
  for (const auto& [entry, volume] : kVolumes) {
    // The 2 percent leaves room for flat sides: a circle of 48 sides has about 0.3 percent less
    // area than a true one.
    EXPECT_NEAR(VolumeOf(BuildShape(entry)), volume, volume * 0.02f) << entry;
  }
}

TEST_F(MeshModelTest, FlatShapesFaceUp) {
  for (const char* entry : {"disc: 1", "ring: [1, 2], arc: 90", "plane: 2, cells: 3",
                            "strip: [[0, 0], [0, -4], [3, -6]], round: 2",
                            "slab: [[0, 0], [2, 0], [1, 0.5], [1, 2]]"}) {
    const Mesh mesh = BuildShape(entry);
    // Without this, a shape that built nothing would pass, as the loop would have no vertex to
    // check.
    ASSERT_FALSE(mesh.IsEmpty()) << entry;
    for (const MeshVertex& vertex : mesh.Vertices()) {
      ASSERT_THAT(vertex.normal, IsAt(kUp)) << entry;
    }
  }
}

TEST_F(MeshModelTest, CopiesArePlacedAfterTheEntryItself) {
  const Mesh row =
      BuildShape("box: 1, base: [0, 0, 5], scale: 2, repeat: {count: 3, step: [4, 0, 0]}");
  // The scaled box is 2 wide and stands on y = 0. The copies are at x = 0, 4 and 8, so the step is
  // not scaled with the entry and the row ends at 9.
  EXPECT_THAT(row.LocalBounds().min, IsAt({-1, 0, 4}));
  EXPECT_THAT(row.LocalBounds().max, IsAt({9, 2, 6}));
  // Four boxes around the origin reach 5 + 1 = 6 to each side, hence 12 across.
  EXPECT_THAT(BuildShape("box: 2, at: [0, 0, 5], radial: {count: 4}").LocalBounds().Size(),
              IsAt({12, 2, 12}));
  // A path of 6.1 has room for three whole stretches of 2, and a plane is two triangles.
  EXPECT_EQ(BuildShape("plane: 1, along: {path: [[0, 0], [0, 6.1]], every: 2}").TriangleCount(), 6);
}

TEST_F(MeshModelTest, ScatterKeepsOffTheRoadAndIsRepeatable) {
  const std::string entry =
      "plane: 0.1, scatter: {count: 50, area: 10, avoidPath: {path: [[0, -9], [0, 9]], width: 4}}";
  const Mesh mesh = BuildShape(entry);
  // All 50 planes are there: those that would fall on the road are placed elsewhere, not left out.
  EXPECT_EQ(mesh.TriangleCount(), 100);
  for (const MeshVertex& vertex : mesh.Vertices()) {
    // Half the road's width is 2, and a corner of a 0.1 plane lies about 0.07 from its centre, so
    // 1.9 allows for centres right at the edge.
    ASSERT_GT(std::abs(vertex.position.x), 1.9f);
  }
  // The same entry in another file scatters alike, so the result does not hang on the path.
  EXPECT_EQ(BuildShape(entry).LocalBounds().min, mesh.LocalBounds().min);
  EXPECT_NE(BuildShape(entry + ", seed: 2").LocalBounds().min, mesh.LocalBounds().min);
}

TEST_F(MeshModelTest, IncludingAndExtendingReplaceColoursAndThoseMadeFromThem) {
  Write("Models/Coat.yaml",
        "{colors: {cloth: '#ff0000', hem: cloth*0.5}, shapes: [{box: 1, color: hem}]}");
  const auto colorOf = [](const Mesh& mesh) { return mesh.Vertices()[0].color; };
  // Half of 255 is 127.5, rounded to 128. The two cases below replace cloth alone, and hem has to
  // be worked out again from the new colour.
  EXPECT_EQ(colorOf(BuildShape("model: Models/Coat")), (Color32{128, 0, 0}));
  EXPECT_EQ(colorOf(BuildShape("model: Models/Coat, recolor: {cloth: '#00ff00'}")),
            (Color32{0, 128, 0}));
  EXPECT_EQ(colorOf(Build("{extends: Models/Coat, colors: {cloth: '#0000ff'}}")->WholeMesh()),
            (Color32{0, 0, 128}));
}

TEST_F(MeshModelTest, AModelIsATemplateWithAnObjectAtEachPivot) {
  Write("Models/Puppet.yaml", R"(
parts:
  Body:
    pivot: [0, 1, 0]
    shapes: [{box: 1, at: [0, 1, 0]}]
    parts:
      ArmL:
        pivot: [-1, 2, 0]
        rotate: [0, 0, -90]
        mirror: true
        shapes: [{box: [0.2, 1, 0.2], at: [-1, 1.5, 0]}]
        parts: {HandL: {pivot: [-1, 1, 0]}}
)");
  const Ref<SceneObject> puppet = Instantiate(Template::Load("Models/Puppet"));
  // Pivots are given in the model's space, so the hand hangs 1 below the arm's pivot at (-1, 2).
  // Turning the arm by -90 degrees swings that to 1 outwards: (-2, 2).
  EXPECT_THAT(puppet->FindChild("Body/ArmL/HandL")->GetTransform().Position(), IsAt({-2, 2, 0}));
  // Mirroring also renames: the L at the end becomes R, for the arm and for the hand below it.
  EXPECT_THAT(puppet->FindChild("Body/ArmR/HandR")->GetTransform().Position(), IsAt({2, 2, 0}));

  const Mesh& whole = Resources::Load<MeshModel>("Models/Puppet")->WholeMesh();
  EXPECT_THAT(RendererBounds(*puppet).max, IsAt(whole.LocalBounds().max));
  puppet->GetTransform().SetPosition({9, 9, 9});
  // The combined mesh is in the puppet's own space, so moving the puppet by 9 does not show in it.
  EXPECT_THAT(CombineMeshes(*puppet).LocalBounds().min, IsAt(whole.LocalBounds().min));

  EXPECT_THAT([&] { Spawn("components:\n  MeshRenderer: {model: Models/Puppet, part: Tail}"); },
              ThrowsMessage<ContentError>(HasSubstr(":2: part: the model has no part named Tail")));
}

TEST_F(MeshModelTest, MistakesNameTheirFileAndLine) {
  Write("Models/Loop.yaml", "shapes:\n  - model: Models/Loop");
  // Each entry becomes the third line of its file, after a valid shape. A mistake in any
  // alternative of a pick is reported whether or not it would be chosen, and the two counts are
  // refused together, as 9000 x 9000 makes 81 million copies. The loop is reported at the line of
  // the file that includes itself, not of the one that asked for it.
  const std::pair<std::string_view, std::string_view> kMistakes[] = {
      {"{box: 1, colour: red}", ":3: colour: unknown key"},
      {"{box: 1, cone: 1}", ":3: cone: unknown key"},
      {"{box: 1, color: mauve}", ":3: color: unknown colour 'mauve'"},
      {"{box: 1, color: red*bright}", ":3: color: expected a number"},
      {"{blob: 1}", ":3: shapes: no shape"},
      {"{box: [1, 0, 1]}", ":3: box: a size must be above 0"},
      {"{cone: 1, sides: 2}", ":3: sides: must be from 3"},
      {"{tube: [[0, 0, 0], [0, 0, 0]]}", ":3: tube: needs at least 2"},
      {"{box: 1, mirror: w}", ":3: mirror: an axis is x, y or z"},
      {"{box: 1, repeat: {count: 9000}, radial: {count: 9000}}", ":3: radial: more than"},
      {"{pick: [{box: 1}, {box: 1}, {box: 1}, {box: 1, sise: 2}]}", ":3: sise: unknown key"},
      {"{model: Models/Missing}", ":3: model: there is no model"},
      {"{model: Models/Loop}", "Models/Loop.yaml:2: model: 'Models/Loop' includes itself"},
  };
  for (const auto& [entry, message] : kMistakes) {
    EXPECT_THAT(
        [&] { Build(fmt::format("shapes:\n  - box: 1\n  - {}", entry)); },
        ThrowsMessage<ContentError>(AllOf(HasSubstr("content/Models/"), HasSubstr(message))));
  }
}

TEST_F(MeshModelTest, EveryShippedModelBuilds) {
  const std::vector<std::string> paths = Content::I().List("Models", ".yaml");
  // An empty listing would let the loop pass without having built anything.
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    EXPECT_FALSE(Resources::Load<MeshModel>(path)->WholeMesh().IsEmpty()) << path;
  }
}

}  // namespace
}  // namespace Engine
