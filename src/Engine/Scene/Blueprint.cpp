/*
 * Turns content files into merged blueprint trees and keeps each result for later calls.
 * `Blueprint::Load` finds a file, gets its data through `ReadText` and passes that to `Apply`,
 * which copies in the bases before it lays the file's own entries over them. A base comes from
 * `Load` again, so the recursion shares one map, where an entry without a blueprint marks a file
 * still in progress.
 */
#include "Engine/Scene/Blueprint.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace Engine {
namespace {

/// Bounds what a few files that each nest the next many times can unfold to.
constexpr std::size_t kMostObjects = 50'000;

struct Library : Singleton<Library> {
  /// Null while a file is being merged.
  std::map<std::string, std::unique_ptr<Blueprint>, std::less<>> files;
};

bool IsRemoval(const Data& data) { return data.IsScalar() && data.Text() == "remove"; }

std::size_t CountObjects(const Blueprint& blueprint) {
  std::size_t count = 1;
  for (const Blueprint& child : blueprint.children) {
    count += CountObjects(child);
  }
  return count;
}

// A replaced entry moves to the end, so the list holds one entry per key, in the order of the last
// writes.
void Override(std::vector<Data>& entries, const Data& entry) {
  std::erase_if(entries, [&](const Data& old) { return old.Key() == entry.Key(); });
  entries.push_back(entry);
}

const Blueprint& LoadBase(const Data& path) {
  // This look must precede `Load`, which returns the null of an unfinished file just as it does
  // for a missing one.
  const auto known = Library::I().files.find(path.Text());
  if (known != Library::I().files.end() && !known->second) {
    path.Fail(fmt::format("{} contains itself, in a cycle", path.Text()));
  }
  const Blueprint* base = Blueprint::Load(path.Text());
  if (!base) path.Fail(fmt::format("there is no content/{}.yaml", path.Text()));
  return *base;
}

/// Finds the item that an entry overrides, or adds one. Null when the entry removes its item.
template <class Item, class NameOf>
Item* Locate(std::vector<Item>& items, const Data& entry, NameOf nameOf) {
  const auto found = std::ranges::find(items, entry.Key(), nameOf);
  // A new item is still blank; the caller gives it its key or name, by which later entries find
  // it.
  if (!IsRemoval(entry)) return found == items.end() ? &items.emplace_back() : &*found;
  if (found == items.end()) entry.Fail("there is nothing of this name to remove");
  items.erase(found);
  return nullptr;
}

void ApplyComponents(Blueprint& object, const Data& components) {
  for (const Data& entry : components.Entries()) {
    Blueprint::Part* part =
        Locate(object.components, entry, [](const auto& old) { return old.source.Key(); });
    if (!part) continue;
    // Only the source is replaced, while fields merge one by one. Over an inherited `{range: 5,
    // color: red}`, an entry `{range: 8}` leaves `color` as it was and sets `range` to 8.
    part->source = entry;
    for (const Data& field : entry.Entries()) {
      Override(part->fields, field);
    }
  }
}

void Apply(Blueprint& object, const Data& data);

void ApplyChildren(Blueprint& object, const Data& children) {
  std::size_t count = 0;
  for (const Data& entry : children.Entries()) {
    Blueprint* child = Locate(object.children, entry, &Blueprint::name);
    if (!child) continue;
    Apply(*child, entry);
    // Set after `Apply`, since a base copied in there brings its own file's name along.
    child->name = entry.Key();
    count += CountObjects(*child);
    if (count > kMostObjects) entry.Fail("too many objects");
  }
}

void Apply(Blueprint& object, const Data& data) {
  for (const Data& entry : data.Entries()) {
    if (entry.Key() != "extends" && entry.Key() != "template") continue;
    // The template takes the place of an inherited object, and stands where that stood.
    const std::vector<Data> settings = std::move(object.settings);
    // This copies the whole base, so later changes leave the stored blueprint alone. Inherited
    // components and children go, but the saved settings are laid over the base's: a child placed
    // by its parent file keeps that position.
    object = LoadBase(entry);
    for (const Data& setting : settings) {
      Override(object.settings, setting);
    }
  }

  // A second pass, so that overrides win even when they are written above `extends`.
  for (const Data& entry : data.Entries()) {
    if (entry.Key() == "components") {
      ApplyComponents(object, entry);
    } else if (entry.Key() == "children") {
      ApplyChildren(object, entry);
    } else if (entry.Key() != "extends" && entry.Key() != "template") {
      Override(object.settings, entry);
    }
  }
}

Data ReadText(const ContentFile& file) {
  // The first folder that prefixes the path decides.
  for (const auto& [folder, translate] : Blueprint::Translators()) {
    if (file.path.starts_with(folder)) return translate(file);
  }
  return file.ReadData();
}

}  // namespace

const Blueprint* Blueprint::Load(std::string_view path) {
  auto& files = Library::I().files;
  if (const auto known = files.find(path); known != files.end()) return known->second.get();
  const std::optional<ContentFile> file = Content::I().Find(path, ".yaml");
  if (!file) return nullptr;

  // Map iterators survive insertions, so `entry` still holds after nested loads have added their
  // files.
  const auto entry = files.emplace(path, nullptr).first;
  try {
    const Data data = ReadText(*file);
    auto blueprint = std::make_unique<Blueprint>();
    Apply(*blueprint, data);
    blueprint->name = path.substr(path.rfind('/') + 1);
    // Added last, so the files of the bases stand before this one.
    blueprint->rootOf.push_back(data.File());
    entry->second = std::move(blueprint);
  } catch (...) {
    // Left in place, the null would make a later attempt look like a cycle or a missing file.
    files.erase(entry);
    throw;
  }
  return entry->second.get();
}

std::vector<std::pair<std::string, Template::Translator>>& Blueprint::Translators() {
  static std::vector<std::pair<std::string, Template::Translator>> translators;
  return translators;
}

}  // namespace Engine
