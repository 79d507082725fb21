/*
 * Walks the parsed tree of a model and turns it into parts with coloured meshes. BuildFile settles
 * the colour names, takes over the parts of an extended file, then adds its own shapes and parts.
 * Each list of shapes goes through BuildList to BuildEntry, which places the copies, and on to
 * BuildOneCopy, which reads a shape or goes back into a group, a pick or another file. A Context
 * is copied on the way down, so what an entry changes in its paint or dice reaches only what lies
 * inside it. The palettes it points to live in the callers' frames and must outlast the call.
 */
#include "Engine/Render/Model/MeshBuilder.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Render/Model/Copies.h"
#include "Engine/Render/Model/ModelEntry.h"
#include "Engine/Render/Model/ShapeReader.h"
#include "Engine/Resources/Resources.h"

namespace Engine {
namespace {

constexpr std::string_view kPalettePath = "Palette";
// Checked for an entry after each copy, with its mirrors counted in.
constexpr int kMostTriangles = 500'000;
constexpr Vec3 kFlipX(-1, 1, 1);

/// Kept as a resource, so that a model scattered a thousand times is parsed once.
struct ParsedFile {
  static constexpr std::string_view kExtension = ".yaml";
  static std::shared_ptr<ParsedFile> Load(const ContentFile& file) {
    return std::make_shared<ParsedFile>(file.ReadData());
  }

  Data data;
};

/// How far each copy of an entry may differ from the next.
struct Variation {
  Vec3 at;
  Vec3 rotate;
  Vec3 scale;
  bool isScaleUniform = true;
  float shade = 0;

  // The order of the rolls is part of a model's look: scale, offset, then rotation. A uniform
  // scale takes one roll from `scale.x` for all three axes, so 0.2 gives a factor from 0.8 to 1.2.
  Mat4 Roll(Dice& dice) const {
    const Vec3 growth = isScaleUniform ? Vec3(dice.Within(scale.x)) : dice.Within(scale);
    const Vec3 offset = dice.Within(at);
    return Compose(offset, Euler(dice.Within(rotate)), 1.f + growth);
  }
};

// Without `vary` every reach is zero, and Roll then changes nothing. A `scale` that is a list
// varies each axis by itself; otherwise the proportions are kept.
Variation ReadVariation(const Data* data) {
  if (!data) return {};
  ModelEntry entry(*data);
  const Data* scale = entry.Find("scale");
  const Variation variation{.at = entry.Get("at", Vec3(0)),
                            .rotate = entry.Get("rotate", Vec3(0)),
                            .scale = entry.Get("scale", Vec3(0)),
                            .isScaleUniform = !scale || !scale->IsList(),
                            .shade = entry.GetLength("shade", 0)};
  entry.RefuseOtherKeys();
  return variation;
}

Mat4 Moved(const Vec3& offset) { return Compose(offset, Quat(), Vec3(1)); }

Mesh Scaled(const Mesh& mesh, const Vec3& scale) {
  Mesh scaled;
  scaled.Append(mesh, Compose({}, Quat(), scale));
  return scaled;
}

/// The index of the part with that name, which is added below the parent if there is none.
int FindOrAdd(std::vector<ModelPart>& parts, const std::string& name, int parent) {
  // The name is sought in the whole model, whatever its parent, so a file can change a part that
  // it took over through `extends`.
  const auto part = std::ranges::find(parts, name, &ModelPart::name);
  if (part != parts.end()) return static_cast<int>(part - parts.begin());
  // Adding may move the list, so callers hold indices, not references, across this call. The
  // parent's pivot is the default for a new part.
  parts.push_back({.name = name, .parent = parent, .pivot = parts[parent].pivot});
  return static_cast<int>(parts.size()) - 1;
}

// "ArmL" gives "ArmR" and the reverse. An empty name fails as well, so `back` has a letter to
// change.
std::string TwinName(std::string name, const Data& source) {
  if (!name.ends_with('L') && !name.ends_with('R')) {
    source.Fail(fmt::format("'{}' is mirrored, so its name must end in L or R", name));
  }
  name.back() = name.back() == 'L' ? 'R' : 'L';
  return name;
}

/// Makes the twin of a part, and of every part below it, the mirror image of the original.
void AddTwin(std::vector<ModelPart>& parts, int original, int parent, const Data& source) {
  // A twin that is already there keeps its place in the tree, but its pivot, rotation and mesh are
  // replaced.
  const int twin = FindOrAdd(parts, TwinName(parts[original].name, source), parent);
  parts[twin].pivot = parts[original].pivot * kFlipX;
  // A reflection in x keeps the turn about x and reverses the other two: (10, 20, 30) becomes (10,
  // -20, -30).
  parts[twin].rotation = parts[original].rotation * -kFlipX;
  parts[twin].mesh = Scaled(parts[original].mesh, kFlipX);
  // The count is taken before the loop, so twins added on the way are not mirrored in turn. The
  // names of the children must end in L or R too.
  for (int child = 0, count = std::ssize(parts); child < count; ++child) {
    if (parts[child].parent == original && child != twin) AddTwin(parts, child, twin, source);
  }
}

}  // namespace

// The shared palette is optional: when it does not load, `_shared` stays empty.
MeshBuilder::MeshBuilder() {
  if (const auto file = Resources::Load<ParsedFile>(kPalettePath)) {
    _shared = Palette().ReadNames(file->data);
  }
}

// The outermost file has no file around it to impose colours, so it starts with an empty set of
// overrides.
std::vector<ModelPart> MeshBuilder::Build(const Data& file) {
  const Palette none;
  return BuildFile(file, {.names = &_shared, .overrides = &none});
}

std::vector<ModelPart> MeshBuilder::BuildFile(const Data& file, Context context) {
  ModelEntry entry(file);
  const Data* colors = entry.Find("colors");
  const Palette known = _shared.With(*context.overrides);
  // Overrides win over the file's own colours, and they are known even where `colors` does not
  // list them. The result `names` is the shared palette, then the overrides, then these.
  const Palette own = colors ? known.ReadNames(*colors, *context.overrides) : Palette();
  const Palette names = known.With(own);
  context.names = &names;
  // Branch(0) would give other dice, so a file without `seed` keeps those that it was handed.
  if (entry.Find("seed")) context.dice = context.dice.Branch(entry.Get("seed", 0));

  std::vector<ModelPart> parts(1);
  if (const Data* base = entry.Find("extends")) {
    // The base works out its names anew from the shared palette, so this file's colours can reach
    // it only as overrides.
    const Palette imposed = context.overrides->With(own);
    // This replaces the whole list, so it has to come before the file's own shapes and parts are
    // added.
    parts = BuildNamed(*base, {&names, &imposed, context.paint, context.dice});
  }
  if (const Data* shapes = entry.Find("shapes")) parts[0].mesh.Append(BuildList(*shapes, context));
  if (const Data* map = entry.Find("parts")) AddParts(parts, *map, 0, context);
  // Comes last, so that parts taken from the base are scaled as well. Pivots and meshes must
  // change together: at factor 2 a pivot at height 1 moves to 2.
  if (const Data* scale = entry.Find("scale")) {
    const Vec3 factor(Read<float>(*scale));
    for (ModelPart& part : parts) {
      part.pivot *= factor;
      part.mesh = Scaled(part.mesh, factor);
    }
  }
  entry.RefuseOtherKeys();
  return parts;
}

std::vector<ModelPart> MeshBuilder::BuildNamed(const Data& path, const Context& context) {
  const std::string& name = path.Text();
  // Only files still being built are listed, so a model may be used many times side by side, but
  // not inside itself.
  if (std::ranges::find(_openFiles, name) != _openFiles.end()) {
    path.Fail(fmt::format("'{}' includes itself", name));
  }
  const auto file = Resources::Load<ParsedFile>(name);
  if (!file) path.Fail(fmt::format("there is no model '{}'", name));
  _openFiles.push_back(name);
  std::vector<ModelPart> parts = BuildFile(file->data, context);
  _openFiles.pop_back();
  return parts;
}

void MeshBuilder::AddParts(std::vector<ModelPart>& parts, const Data& map, int parent,
                           const Context& context) {
  for (const Data& data : map.Entries()) {
    const std::string& name = data.Key();
    ModelEntry entry(data);
    const int index = FindOrAdd(parts, name, parent);
    // Also refuses the root's name, since the root has no parent.
    if (parts[index].parent != parent) data.Fail(fmt::format("'{}' is already another part", name));
    // A part that came from the base keeps its pivot and rotation where the entry is silent.
    parts[index].pivot = entry.Get("pivot", parts[index].pivot);
    parts[index].rotation = entry.Get("rotate", parts[index].rotation);

    Context inner = context;
    inner.dice = context.dice.Branch(index);
    inner.paint.Read(entry, *context.names);
    if (const Data* shapes = entry.Find("shapes"))
      parts[index].mesh.Append(BuildList(*shapes, inner));
    if (const Data* children = entry.Find("parts")) AddParts(parts, *children, index, inner);
    // The children must be complete by now, as the twin copies the whole branch as it stands.
    if (entry.Get("mirror", false)) AddTwin(parts, index, parent, data);
    entry.RefuseOtherKeys();
  }
}

Mesh MeshBuilder::BuildList(const Data& list, const Context& context) {
  Mesh mesh;
  // An entry without a seed rolls by its position, so inserting one before it changes its look.
  // Two entries of one list with the same seed get the same dice.
  uint64_t position = 0;
  for (const Data& item : list.Items()) {
    Context inner = context;
    // An entry with a seed of its own keeps its look wherever it moves in the list.
    if (!ModelEntry(item).Find("seed")) inner.dice = context.dice.Branch(position);
    mesh.Append(BuildEntry(item, inner));
    ++position;
  }
  return mesh;
}

Mesh MeshBuilder::BuildEntry(const Data& data, Context context) {
  ModelEntry entry(data);
  const Dice dice = context.dice.Branch(entry.Get("seed", 0));
  context.paint.Read(entry, *context.names);
  // With `base` the lowest point of the mesh goes to the given place; with `at` its origin does.
  const bool standsOnBase = entry.Find("base");
  if (standsOnBase && entry.Find("at")) data.Fail("give either 'at' or 'base'");
  const Mat4 place = Moved(entry.Get(standsOnBase ? "base" : "at", Vec3()));
  const Quat rotation = Euler(entry.Get("rotate", Vec3()));
  const Mat4 pose = Compose({}, rotation, entry.Get("scale", Vec3(1)));
  const Variation variation = ReadVariation(entry.Find("vary"));
  const std::vector<Mat4> mirrors = ReadMirrors(entry);

  Mesh copies;
  uint64_t number = 0;
  for (const Mat4& copy : ReadCopies(entry, dice)) {
    Dice ownDice = dice.Branch(++number);
    // The shape's dice branch off before `vary` rolls, so a change to `vary` leaves the shape
    // itself as it was.
    context.dice = ownDice.Branch(0);
    Mesh mesh = BuildOneCopy(entry, rotation, context);
    if (variation.shade > 0) mesh.Brighten(1 + ownDice.Within(variation.shade));
    // Measured before the pose is applied: a mesh whose lowest point is at -1 is raised by 1. An
    // empty mesh has no lowest point to go by.
    const float lift = standsOnBase && !mesh.IsEmpty() ? -mesh.LocalBounds().min.y : 0;
    // Read from right to left: lift, pose, variation, place, copy. The variation thus turns a copy
    // about its own place and not about the model's origin.
    copies.Append(mesh, copy * place * variation.Roll(ownDice) * pose * Moved(kUp * lift));
    // Tested inside the loop, so a huge count of copies stops early. With two mirrors, 300,000
    // triangles count as 600,000 and fail.
    if (copies.TriangleCount() * std::ssize(mirrors) > kMostTriangles) {
      data.Fail(fmt::format("more than {} triangles", kMostTriangles));
    }
    // Only building a copy asks for the keys of its shape, so the check has to wait for the first
    // one. Later copies ask for the same keys.
    if (number == 1) entry.RefuseOtherKeys();
  }

  // Whole sets of finished copies are reflected, so each side shows the same rolls.
  Mesh mirrored;
  for (const Mat4& mirror : mirrors) {
    mirrored.Append(copies, mirror);
  }
  return mirrored;
}

// A list of choices is known by its address. The first visit builds all of them and discards the
// result; later visits build just the one that is picked.
Mesh MeshBuilder::BuildOneOf(const Data& choices, Context context) {
  if (choices.Items().empty()) choices.Fail("there is nothing to pick");
  // A mistake must not wait for the throw that picks it.
  if (_checkedChoices.insert(&choices).second) BuildList(choices, context);
  const Data& choice = choices.Items()[context.dice.Below(std::ssize(choices.Items()))];
  return BuildEntry(choice, context);
}

// The first of `group`, `pick` and `model` wins, and a second one is left unasked and so refused.
// They are looked up in the data itself, to keep them out of the keys that an error lists for a
// plain shape.
Mesh MeshBuilder::BuildOneCopy(ModelEntry& entry, const Quat& rotation, Context context) {
  const Data& data = entry.GetData();
  if (data.Find("group")) return BuildList(entry.Require("group"), context);
  if (data.Find("pick")) return BuildOneOf(entry.Require("pick"), context);
  if (data.Find("model")) {
    const Data* recolor = entry.Find("recolor");
    // The new colours may use the current file's names, and they win over overrides from further
    // out.
    const Palette imposed =
        context.overrides->With(recolor ? context.names->ReadNames(*recolor) : Palette());
    context.overrides = &imposed;
    return JoinParts(BuildNamed(entry.Require("model"), context));
  }
  const Solid solid = ReadShape(entry, rotation, context.dice);
  // Turns the model's up into the solid's space, so that `top` colours the faces that look up
  // after the entry's own rotation. Paint rolls on a branch, apart from the dice that jitter the
  // points.
  return context.paint.Apply(solid, Inverse(rotation) * kUp, context.dice.Branch(0));
}

}  // namespace Engine
