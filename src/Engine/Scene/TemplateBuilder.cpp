/*
 * Turns a blueprint into a tree of objects in two passes. The first creates the whole tree with
 * its settings and bare components, and the second walks it in the same order to read the
 * components' fields. Since every object exists by then, a field may refer to one that is
 * described later. The second pass keeps the way down from the root in `_levels`, from which
 * `Resolve` works out where a written path starts.
 */
#include "Engine/Scene/TemplateBuilder.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

void CollectMatches(const SceneObject& top, std::string_view path,
                    std::vector<Ref<SceneObject>>& matches) {
  if (const Ref<SceneObject> match = top.FindChild(path)) matches.push_back(match);
  for (int i = 0; i < top.ChildCount(); ++i) {
    CollectMatches(top.Child(i), path, matches);
  }
}

/// The object at that path from `top`, or else the only one that the path leads to from below it.
Ref<SceneObject> FindBelow(const SceneObject& top, const Data& path) {
  // A direct hit wins even when the same path would also fit further down, so only deeper matches
  // can be ambiguous.
  if (const Ref<SceneObject> direct = top.FindChild(path.Text())) return direct;
  std::vector<Ref<SceneObject>> matches;
  CollectMatches(top, path.Text(), matches);
  if (matches.size() > 1) {
    path.Fail(fmt::format("\"{}\" could be {} or {}", path.Text(), matches[0]->Path(),
                          matches[1]->Path()));
  }
  return matches.empty() ? nullptr : matches.front();
}

/// Follows a path that may begin with steps of "." and "..".
Ref<SceneObject> Follow(Ref<SceneObject> from, std::string_view path) {
  if (!from || path.empty()) return from;
  const std::string_view step = path.substr(0, path.find('/'));
  if (step != "." && step != "..") return from->FindChild(path);
  // A path that ends in a step, such as "..", has no slash after it: 3 is cut to its size of 2,
  // which leaves an empty path, and `substr` does not throw.
  return Follow(step == "." ? from : from->Parent(),
                path.substr(std::min(path.size(), step.size() + 1)));
}

}  // namespace

void TemplateBuilder::Build(const Blueprint& blueprint, SceneObject& root) {
  CreateObjects(blueprint, root);
  TemplateBuilder().ReadComponents(blueprint, root);
}

void TemplateBuilder::CreateObjects(const Blueprint& blueprint, SceneObject& object) {
  Vec3 position;
  Quat rotation;
  Vec3 scale{1};
  // The parent's settings have been read by now, so its layer is the value that this object starts
  // from.
  if (object._parent) object._layer = object._parent->_layer;
  Fields settings;
  settings("active", object._isActiveSelf);
  settings("layer", object._layer);
  settings("position", position);
  settings("rotation", rotation);
  settings("scale", scale);
  settings.Read({}, blueprint.settings);
  object.GetTransform().SetLocalPose(position, rotation, scale);

  for (const Blueprint::Part& part : blueprint.components) {
    const Component::Factory factory = ComponentRegistry::Find(part.source.Key());
    if (!factory) part.source.Fail("no such component");
    object.Attach(factory);
  }
  for (const Blueprint& child : blueprint.children) {
    CreateObjects(child, object.AddChild(std::make_unique<SceneObject>(child.name)));
  }
}

void TemplateBuilder::ReadComponents(const Blueprint& blueprint, SceneObject& object) {
  _levels.push_back({&blueprint, &object});
  for (std::size_t i = 0; i < blueprint.components.size(); ++i) {
    // Part `i` belongs to component `i` because `CreateObjects` attached them in this order;
    // children are matched the same way below.
    Component& component = *object.Components()[i];
    bool isEnabled = component.IsEnabled();
    Fields fields;
    component.Describe(fields);
    fields("enabled", isEnabled);
    fields.Read(blueprint.components[i].source, blueprint.components[i].fields, this);
    component.SetEnabled(isEnabled);
  }
  for (std::size_t i = 0; i < blueprint.children.size(); ++i) {
    ReadComponents(blueprint.children[i], *object._children[i]);
  }
  _levels.pop_back();
}

// The object itself is tried first, then its components in order, and last its transform, which is
// kept apart from them.
Lifetime& TemplateBuilder::Resolve(const Data& path, Filter accepts) const {
  SceneObject& object = FindObject(path);
  if (accepts(object)) return object;
  for (const auto& component : object.Components()) {
    if (accepts(*component)) return *component;
  }
  if (accepts(object.GetTransform())) return object.GetTransform();
  path.Fail(fmt::format("{} has no component of the kind that this field needs", object.Path()));
}

// "/a" starts at the top of the file that the path was written in, and "../a" at the parent of the
// object being read. A plain "a" is looked for below that object first, and then below the top of
// the file.
SceneObject& TemplateBuilder::FindObject(const Data& path) const {
  const std::string_view text = path.Text();
  SceneObject& self = *_levels.back().object;
  Ref<SceneObject> found;
  if (text.starts_with('/')) {
    found = Follow(FileRoot(path), text.substr(1));
  } else if (text.starts_with('.')) {
    found = Follow(self, text);
  } else {
    found = FindBelow(self, path);
    if (!found) found = FindBelow(FileRoot(path), path);
  }
  if (!found) path.Fail(fmt::format("there is no object \"{}\"", text));
  return *found;
}

SceneObject& TemplateBuilder::FileRoot(const Data& path) const {
  // Searched from the innermost level outwards, so a file nested in another finds its own top. If
  // no level lists the file, the template's root serves.
  const auto level = std::find_if(_levels.rbegin(), _levels.rend(), [&](const Level& candidate) {
    return std::ranges::count(candidate.blueprint->rootOf, path.File()) > 0;
  });
  return *(level == _levels.rend() ? _levels.front() : *level).object;
}

}  // namespace Engine
