/*
 * Sizes a grid from its item count and columns, aligns it as one block within the padding, and
 * gives each item a cell, row by row downwards.
 */
#include "Engine/Ui/Layout/GridLayout.h"

#include "Engine/Ui/RectTransform.h"

namespace Engine {

REGISTER_COMPONENT(GridLayout);

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("cell", _cellSize);
  fields("spacing", _spacing);
  fields("columns", _columns);
}

Vec2 GridLayout::Measure(const Items& items) const {
  if (items.empty()) return {};
  const int count = static_cast<int>(items.size());
  // Rows round up: 7 items in 3 columns need (7 + 2) / 3 = 3.
  const Vec2 cells(std::min(count, Columns()), (count + Columns() - 1) / Columns());
  // Counts a gap with every cell and takes the last one off: 3 * (100 + 10) - 10 = 320.
  return cells * (_cellSize + _spacing) - _spacing;
}

void GridLayout::Arrange(const Items& items) const {
  const Rect grid = Aligned(Measure(items));
  const Vec2 first(grid.min.x, grid.max.y - _cellSize.y);
  const int columns = Columns();
  for (int i = 0; i < std::ssize(items); ++i) {
    const Vec2 corner = first + Vec2(i % columns, -(i / columns)) * (_cellSize + _spacing);
    items[i]->Cover({corner, corner + _cellSize});
  }
}

int GridLayout::Columns() const {
  if (_columns > 0) return _columns;
  // Half a unit to spare, so that rounding never costs a column that fits exactly.
  const float width = Room().Size().x + _spacing.x + 0.5f;
  // At least one, because the callers divide by it.
  return std::max(static_cast<int>(Ratio(width, _cellSize.x + _spacing.x)), 1);
}

}  // namespace Engine
