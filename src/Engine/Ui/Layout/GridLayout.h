#pragma once

#include "Engine/Ui/Layout/LayoutGroup.h"

namespace Engine {

/// Gives its children cells of one size, in rows from the top left.
class GridLayout : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;

 protected:
  Vec2 Measure(const Items& items) const override;
  void Arrange(const Items& items) const override;

 private:
  int Columns() const;

  Vec2 _cellSize{100, 100};
  Vec2 _spacing;
  /// Zero is as many as there is room for.
  int _columns = 0;
};

}  // namespace Engine
