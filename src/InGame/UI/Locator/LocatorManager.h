#pragma once

#include "Shared/Utility/QMSceneSingleton.h"

namespace Ravelin::InGame {

class Locator;

/// Each has a template of its name.
enum class LocatorType { None, BaseCamp, Enemy };

/// Makes the pointers at the screen's edge.
class LocatorManager final : public QMSceneSingleton<LocatorManager> {
 public:
  void Describe(Fields& fields) override;
  /// None without a template.
  Ref<Locator> CreateLocator(LocatorType type) const;

 private:
  Ref<Transform> _locatorRoot;
};

}  // namespace Ravelin::InGame
