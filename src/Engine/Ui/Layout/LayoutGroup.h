#pragma once

#include <vector>

#include "Engine/Ui/Anchor.h"
#include "Engine/Ui/Edges.h"
#include "Engine/Ui/Layout/Fit.h"
#include "Engine/Ui/UiElement.h"

namespace Engine {

/// Places its active children whenever they or its own rectangle change, and can take their size.
class LayoutGroup : public UiElement {
 public:
  void Describe(Fields& fields) override;

 protected:
  using Items = std::vector<RectTransform*>;

  /// The room that the items need, within the padding.
  virtual Vec2 Measure(const Items& items) const = 0;
  virtual void Arrange(const Items& items) const = 0;

  /// The rectangle less the padding.
  Rect Room() const;
  /// Where something of that size lies in the room.
  Rect Aligned(Vec2 size) const;

  void OnEnable() override;
  void OnResized() override { RequestLayout(); }
  void OnContentChanged() override { RequestLayout(); }
  void UpdateLayout() override;

 private:
  Edges _padding;
  Alignment _alignment;
  Fit _fit = Fit::None;
};

/// How a child of a layout group departs from the rule.
class LayoutItem : public Component {
 public:
  void Describe(Fields& fields) override;

  /// It keeps its own place, as a background or a badge does.
  bool IsIgnored() const { return _isIgnored; }

 private:
  bool _isIgnored = false;
};

}  // namespace Engine
