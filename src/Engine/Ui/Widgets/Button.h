#pragma once

#include <optional>

#include "Engine/Reactive/Subject.h"
#include "Engine/Ui/Widgets/Pressable.h"

namespace Engine {

/// Clicks when a finger that pressed it is lifted over it.
class Button : public Pressable {
 public:
  /// The clicks of every button, each just before its own listeners hear it.
  static const Subject<Ref<Button>>& OnAnyClick();

  const Subject<>& OnClick() const { return *_onClick; }
  /// Ends every subscription to `OnClick`.
  void RemoveAllListeners() { _onClick.emplace(); }

 protected:
  void OnTap() override;

 private:
  std::optional<Subject<>> _onClick{std::in_place};
};

}  // namespace Engine
