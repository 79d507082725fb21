/*
 * Keeps the list that toggles enter and leave through SetGroup, and switches off all but a given
 * one by way of Switch, which the ban on switching off does not stop.
 */
#include "Engine/Ui/Widgets/ToggleGroup.h"

#include <algorithm>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Widgets/Toggle.h"

namespace Engine {

REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::Describe(Fields& fields) { fields("allowSwitchOff", _allowSwitchOff); }

void ToggleGroup::Add(Toggle& toggle) {
  // Empty references are cleared out here; SwitchOthersOff only skips them.
  std::erase_if(_toggles, [](const Ref<Toggle>& member) { return !member; });
  _toggles.emplace_back(toggle);
}

void ToggleGroup::Remove(const Toggle& toggle) {
  std::erase_if(_toggles, [&](const Ref<Toggle>& member) { return member.Get() == &toggle; });
}

void ToggleGroup::SwitchOthersOff(const Toggle& toggle) {
  // A copy, as an action that runs meanwhile may change the group.
  for (const Ref<Toggle>& member : std::vector(_toggles)) {
    // The state is read at each member's turn, as an earlier one's listeners may have changed it.
    if (member && member.Get() != &toggle && member->IsOn()) member->Switch(false);
  }
}

}  // namespace Engine
