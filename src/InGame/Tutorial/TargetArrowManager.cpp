/*
 * Keeps a list of the arrows it makes, so that they can be cleared one by one or all together.
 */
#include "InGame/Tutorial/TargetArrowManager.h"

#include "InGame/Tutorial/TargetArrow.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(TargetArrowManager);

void TargetArrowManager::Describe(Fields& fields) {
  QMSceneSingleton::Describe(fields);
  fields.Required("_arrowPrefab", _arrowPrefab);
}

Ref<TargetArrow> TargetArrowManager::CreateArrow(Ref<Transform> root, Ref<Transform> target,
                                                 bool shouldClearOthers, float rootOffset,
                                                 float targetOffset) {
  // Has to come before the new arrow joins the list, or that would be cleared as well.
  if (shouldClearOthers) ClearArrows();
  const auto arrow = Instantiate<TargetArrow>(_arrowPrefab, GetTransform());
  arrow->Init(root, target, rootOffset, targetOffset);
  _arrows.push_back(arrow);
  return arrow;
}

void TargetArrowManager::ClearArrow(Ref<TargetArrow> arrow) {
  // Destroys only arrows from its own list, each once.
  if (std::erase(_arrows, arrow) > 0 && arrow) Destroy(arrow->GetObject());
}

// Takes a copy on purpose: ClearArrows() passes the list itself, which ClearArrow shortens while
// this loop runs.
void TargetArrowManager::ClearArrows(std::vector<Ref<TargetArrow>> arrows) {
  for (const Ref<TargetArrow>& arrow : arrows) {
    ClearArrow(arrow);
  }
}

}  // namespace Ravelin::InGame
