/*
 * Builds a controller from data in two stages. First the written entries are merged over those of
 * the controller it extends, then parameters, clips and layers are built from the result. The
 * merged entries are kept, so a controller that extends this one merges data, not finished states.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Animation/StateGraphReader.h"
#include "Engine/Resources/Fields.h"

namespace Engine {
namespace {

constexpr std::string_view kBaseLayerName = "Base";

/// Each entry of the map replaces the one of its name, or else goes to the end.
void Merge(std::vector<Data>& entries, const Data& map) {
  // An entry is replaced whole but keeps its place: "idle, run" merged with "run, jump" gives
  // "idle, run, jump", with the new "run". The first state, where a layer starts, thus stays
  // first.
  for (const Data& entry : map.Entries()) {
    const auto old = std::ranges::find(entries, entry.Key(), &Data::Key);
    if (old == entries.end()) {
      entries.push_back(entry);
    } else {
      *old = entry;
    }
  }
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Load(const ContentFile& file) {
  return std::make_shared<AnimatorController>(file.ReadData());
}

// The one default clip takes index 0, so the clips read from data count from 1.
AnimatorController::AnimatorController(const Data& data) : clips(1), _source(ReadSource(data)) {
  for (const Data& parameter : _source.parameters) {
    parameters.push_back({parameter.Key(), Read<ParameterType>(parameter)});
  }
  for (const Data& clip : _source.clips) {
    clips.emplace_back(clip, channels);
  }
  if (_source.states.empty() && _source.clips.empty()) data.Fail("there is no clip and no state");

  // The reader is given this controller, so parameters and clips are filled in before it.
  const StateGraphReader reader(*this);
  layers.push_back(reader.ReadGraph(std::string(kBaseLayerName), _source.states, _source.any));
  for (const Data& layer : _source.layers) {
    layers.push_back(reader.ReadLayer(layer));
  }
}

AnimatorController::Source AnimatorController::ReadSource(const Data& data) {
  Resource<AnimatorController> base;
  Data ownParameters, ownClips, ownStates, ownAny, ownLayers;
  Fields fields;
  fields("extends", base);
  fields("parameters", ownParameters);
  fields("clips", ownClips);
  fields("states", ownStates);
  fields("any", ownAny);
  fields("layers", ownLayers);
  fields.Read(data, data.Entries());

  // Works on a copy, as the base may be shared with other users.
  Source source = base ? base->_source : Source();
  Merge(source.parameters, ownParameters);
  Merge(source.clips, ownClips);
  Merge(source.states, ownStates);
  Merge(source.layers, ownLayers);
  // These are not merged by name: if the key is present, its value replaces the inherited one
  // whole.
  if (data.Find("any")) source.any = ownAny;
  return source;
}

void ReadValue(const Data& data, Resource<AnimatorController>& controller) {
  if (data.IsMap()) {
    controller = std::make_shared<AnimatorController>(data);
  } else {
    // The explicit template argument picks the general reader for resources; without it this
    // function would call itself.
    ReadValue<AnimatorController>(data, controller);
  }
}

}  // namespace Engine
