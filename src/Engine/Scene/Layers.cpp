/*
 * Reads layers and layer masks from content, looking names up in the settings that `LayerFile`
 * loads when it is made. Both kinds of lookup end in `ReadNumber`, which checks the range.
 */
#include "Engine/Scene/Layers.h"

#include <fmt/core.h>

#include "Engine/Resources/Content.h"
#include "Engine/Resources/Fields.h"

namespace Engine {
namespace {

struct LayerFile : Singleton<LayerFile> {
  LayerFile() {
    if (const auto file = Content::I().Find("Layers", ".yaml")) data = file->ReadData();
  }

  Data data;
};

Layer ReadNumber(const Data& data) {
  const int number = Read<int>(data);
  // `LayerMask` shifts 32 bits by this number, which is defined only from 0 to 31.
  if (number < 0 || number >= Layer::kCount) data.Fail("layers are numbered from 0 to 31");
  return {number};
}

const Data* FindNumber(std::string_view name) {
  const Data* layers = LayerSettings().Find("layers");
  return layers ? layers->Find(name) : nullptr;
}

}  // namespace

const Data& LayerSettings() { return LayerFile::I().data; }

Layer Layer::Named(std::string_view name) {
  const Data* number = FindNumber(name);
  if (!number) throw ContentError(fmt::format("content/Layers.yaml:1: no layer is named {}", name));
  return ReadNumber(*number);
}

void ReadValue(const Data& data, Layer& layer) {
  // Names come first, so a name made of digits beats the plain number. Text such as `-1` is not
  // all digits and counts as an unknown name.
  const Data* named = FindNumber(data.Text());
  if (!named && data.Text().find_first_not_of("0123456789") != std::string::npos) {
    data.Fail(fmt::format("content/Layers.yaml has no layer named {}", data.Text()));
  }
  layer = ReadNumber(named ? *named : data);
}

void ReadValue(const Data& data, LayerMask& mask) {
  if (data.IsMap()) {
    // The inner value is itself read as a mask, so one layer works as well as a list: `{except:
    // [0, 2]}` gives bits 5, inverted to 0xFFFFFFFA.
    mask = ~Read<LayerMask>(data["except"]);
  } else if (data.IsScalar()) {
    mask = data.Text() == "all" ? LayerMask::All() : LayerMask::Of(Read<Layer>(data));
  } else {
    // A default mask holds all layers, so the union must start from none; an empty list stays
    // empty.
    mask = LayerMask::None();
    for (const Data& item : data.Items()) {
      mask = mask | LayerMask::Of(Read<Layer>(item));
    }
  }
}

}  // namespace Engine
