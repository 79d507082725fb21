#pragma once

#include <set>
#include <string>
#include <vector>

#include "Engine/Render/Model/ModelPart.h"
#include "Engine/Render/Model/Paint.h"
#include "Engine/Render/Model/Palette.h"

namespace Engine {

class Data;

/// Turns model files into meshes. One builder serves one model, with all that it includes.
class MeshBuilder {
 public:
  MeshBuilder();

  /// The first part is the root, which holds the shapes outside `parts`. Throws ContentError.
  std::vector<ModelPart> Build(const Data& file);

 private:
  /// What an entry inherits from those around it.
  struct Context {
    const Palette* names;      ///< All that the current file can use.
    const Palette* overrides;  ///< Those that including files have imposed.
    Paint paint;
    Dice dice;
  };

  std::vector<ModelPart> BuildFile(const Data& file, Context context);
  std::vector<ModelPart> BuildNamed(const Data& path, const Context& context);
  void AddParts(std::vector<ModelPart>& parts, const Data& map, int parent, const Context& context);

  Mesh BuildList(const Data& list, const Context& context);
  Mesh BuildEntry(const Data& data, Context context);
  Mesh BuildOneOf(const Data& choices, Context context);
  Mesh BuildOneCopy(ModelEntry& entry, const Quat& rotation, Context context);

  Palette _shared;
  std::vector<std::string> _openFiles;
  std::set<const Data*> _checkedChoices;
};

}  // namespace Engine
