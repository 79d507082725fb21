/*
 * Builds each template once per path and keeps its objects in a library, so that every `Template`
 * of a path refers to the same root.
 */
#include "Engine/Scene/Template.h"

#include <map>

#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/TemplateBuilder.h"

namespace Engine {
namespace {

// Owns the template trees. Map entries stay put when a nested load adds others, so `entry` in
// `Template::Load` remains valid.
struct Library : Singleton<Library> {
  std::map<std::string, std::unique_ptr<SceneObject>, std::less<>> roots;
};

}  // namespace

Template Template::Load(std::string_view path) {
  auto& roots = Library::I().roots;
  if (const auto known = roots.find(path); known != roots.end()) return Template(*known->second);

  const Blueprint* blueprint = Blueprint::Load(path);
  if (!blueprint) return {};

  // Listed before its fields are read, since they may name this very template.
  const auto entry = roots.emplace(path, std::make_unique<SceneObject>(blueprint->name)).first;
  try {
    TemplateBuilder::Build(*blueprint, *entry->second);
  } catch (...) {
    // A half-built tree must not stay listed, or the next `Load` of this path would return it as
    // finished.
    roots.erase(entry);
    throw;
  }
  return Template(*entry->second);
}

bool Template::AddTranslator(std::string_view folder, Translator translator) {
  Blueprint::Translators().emplace_back(std::string(folder) + "/", translator);
  return true;
}

void ReadValue(const Data& data, Template& value) {
  value = data.IsNull() ? Template() : Template::Load(data.Text());
  if (!value && !data.IsNull()) data.Fail("there is no content/" + data.Text() + ".yaml");
}

}  // namespace Engine
