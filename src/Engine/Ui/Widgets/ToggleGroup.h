#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {

class Toggle;

/// Keeps at most one of its toggles on: switching one on switches the others off. Unless switching
/// off is allowed, the one that is on stays on until another takes its place.
class ToggleGroup final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool AllowsSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool allowSwitchOff) { _allowSwitchOff = allowSwitchOff; }

 private:
  friend class Toggle;
  void Add(Toggle& toggle);
  void Remove(const Toggle& toggle);
  /// Each of the others that is on is switched off, and tells so.
  void SwitchOthersOff(const Toggle& toggle);

  std::vector<Ref<Toggle>> _toggles;
  bool _allowSwitchOff = false;
};

}  // namespace Engine
