/*
 * Keeps enabled canvases in two lists, in the order they were enabled, and hands out sorted copies
 * after flushing pending layout. Add and Remove pick the list by the canvas's space, so that must
 * not change in between.
 */
#include "Engine/Ui/Canvases.h"

#include <algorithm>

#include "Engine/Render/Camera.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout/LayoutQueue.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine {
namespace {

float DepthOf(const Canvas* canvas) {
  const Ref<Camera> camera = canvas->WorldCamera();
  return camera ? camera->WorldToViewport(canvas->GetTransform().Position()).z : 0;
}

}  // namespace

std::vector<const Canvas*> Canvases::OnScreen() const {
  LayoutQueue::I().Flush();
  std::vector<const Canvas*> sorted = _onScreen;
  std::ranges::stable_sort(sorted, {}, &Canvas::SortOrder);
  return sorted;
}

std::vector<const Canvas*> Canvases::InWorld() const {
  LayoutQueue::I().Flush();
  std::vector<const Canvas*> sorted = _inWorld;
  // The second sort is stable, so the sort order decides and depth settles ties, the farthest
  // first.
  std::ranges::stable_sort(sorted, std::greater{}, DepthOf);
  std::ranges::stable_sort(sorted, {}, &Canvas::SortOrder);
  return sorted;
}

void Canvases::Add(const Canvas& canvas) { ListOf(canvas).push_back(&canvas); }

void Canvases::Remove(const Canvas& canvas) { std::erase(ListOf(canvas), &canvas); }

std::vector<const Canvas*>& Canvases::ListOf(const Canvas& canvas) {
  return canvas.IsInWorld() ? _inWorld : _onScreen;
}

}  // namespace Engine
