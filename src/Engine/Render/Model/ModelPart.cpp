/*
 * Poses each part about its pivot and appends it to one mesh.
 */
#include "Engine/Render/Model/ModelPart.h"

namespace Engine {

Mesh JoinParts(std::span<const ModelPart> parts) {
  Mesh whole;
  std::vector<Mat4> poses;
  for (const ModelPart& part : parts) {
    const Quat rotation = Euler(part.rotation);
    const Mat4 aboutPivot = Compose(part.pivot - rotation * part.pivot, rotation, Vec3(1));
    // A single pass is enough, because a parent's pose is stored before its children need it.
    poses.push_back(part.parent < 0 ? aboutPivot : poses[part.parent] * aboutPivot);
    whole.Append(part.mesh, poses.back());
  }
  return whole;
}

}  // namespace Engine
