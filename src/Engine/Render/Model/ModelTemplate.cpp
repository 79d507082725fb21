// Lets every model serve as a template, by writing out the one that an author would have written.

#include <fmt/format.h>

#include <iomanip>
#include <sstream>

#include "Engine/Render/Model/MeshModel.h"
#include "Engine/Scene/Template.h"

namespace Engine {
namespace {

// Adds the quotes and escapes those inside, along with backslashes, so that any name stays a
// single value.
std::string Quoted(const std::string& text) {
  std::ostringstream stream;
  stream << std::quoted(text);
  return stream.str();
}

std::string Written(const Vec3& v) { return fmt::format("[{}, {}, {}]", v.x, v.y, v.z); }

// Writes a part and, by recursion, all parts below it as nested maps in one line of text.
std::string ObjectText(std::span<const ModelPart> parts, int index, const std::string& model) {
  const ModelPart& part = parts[index];
  std::vector<std::string> entries;
  if (part.parent >= 0) {
    // Pivots are in the model's space but positions are relative to the parent: a pivot at height
    // 3 under one at 2 gives 1. The root gets neither position nor rotation.
    entries.push_back("position: " + Written(part.pivot - parts[part.parent].pivot));
    entries.push_back("rotation: " + Written(part.rotation));
  }
  if (!part.mesh.IsEmpty()) {
    entries.push_back(fmt::format("components: {{MeshRenderer: {{model: {}, part: {}}}}}",
                                  Quoted(model), Quoted(part.name)));
  }
  std::vector<std::string> children;
  // Children come after their parent in the list, so the search can start behind it.
  for (int child = index + 1; child < std::ssize(parts); ++child) {
    if (parts[child].parent != index) continue;
    children.push_back(Quoted(parts[child].name) + ": " + ObjectText(parts, child, model));
  }
  entries.push_back(fmt::format("children: {{{}}}", fmt::join(children, ", ")));
  return fmt::format("{{{}}}", fmt::join(entries, ", "));
}

// Goes through the loaded MeshModel, whose part meshes already have their pivots at the origin, as
// these positions need.
Data Translate(const ContentFile& file) {
  const Resource<MeshModel> model = Resources::Load<MeshModel>(file.path);
  return Data::Parse(ObjectText(model->Parts(), 0, file.path), file.name);
}

// Registers the translator while the program starts; the value itself is not used.
[[maybe_unused]] const bool kIsTranslatorAdded = Template::AddTranslator("Models", Translate);

}  // namespace
}  // namespace Engine
