#include "Shared/Utility/ResourceUtility.h"

namespace Ravelin::ResourceUtility {

Template GetEnemy(const std::string& path) {
  return QMResource::LoadPrefab("Prefabs/Enemy/" + path);
}

Template GetDropItem(const std::string& path) {
  return QMResource::LoadPrefab("Prefabs/DropItem/" + path);
}

Template GetUpgradeCell(const std::string& path) {
  return QMResource::LoadPrefab("Prefabs/StatusUpgradeCell/" + path);
}

}  // namespace Ravelin::ResourceUtility
