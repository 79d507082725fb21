#pragma once

#include "Engine/Ui/Layout/LayoutGroup.h"

namespace Engine {

/// Lines up its children in sibling order, each at its own size.
class LinearLayout : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;

  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing);

 protected:
  /// 0 is x and 1 is y.
  explicit LinearLayout(int axis) : _along(axis), _across(1 - axis) {}

  Vec2 Measure(const Items& items) const override;
  void Arrange(const Items& items) const override;

 private:
  std::vector<Vec2> SizesOf(const Items& items) const;
  float Gaps(const Items& items) const;

  int _along;
  int _across;
  float _spacing = 0;
  /// Whether the children are as wide as the column, or as high as the row.
  bool _stretches = false;
};

/// A row, from left to right.
class HorizontalLayout : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(0) {}
};

/// A column, from the top down.
class VerticalLayout : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(1) {}
};

}  // namespace Engine
