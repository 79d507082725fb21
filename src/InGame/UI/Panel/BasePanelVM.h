/*
 * Gives panels a shared life cycle of setup, fade in, refresh and fade out. Derived panels fill in
 * the hooks, while the show and hide tasks fix the order around them: the hook runs first, then
 * the fade, then the finish hook. The close button goes through PanelManager rather than hiding
 * the object directly.
 */
#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/UiTween.h"
#include "Engine/Ui/Widgets/Button.h"
#include "InGame/UI/Panel/BasePanelModel.h"
#include "InGame/UI/Panel/IPanel.h"
#include "InGame/UI/Panel/PanelManager.h"
#include "Shared/MVVM/VM.h"

namespace Ravelin::InGame {

/// A panel that starts hidden, fades on real time and may have a close button. Its object needs a
/// canvas group.
template <std::derived_from<BasePanelModel> TModel>
class BasePanelVM : public VM<TModel>, public IPanel {
 public:
  static constexpr float FadeTime = 0.25f;

  void Describe(Fields& fields) override { fields("_closeBtn", _closeBtn); }

  // The order matters to derived panels: OnInitialize can prepare child views before Bind starts
  // sending them values, and the model is already in place for all three hooks.
  void Init(std::shared_ptr<TModel> model) override {
    this->_prop = std::move(model);
    _canvasGroup = this->template GetComponent<CanvasGroup>();
    HidePanel();
    OnInitialize();
    this->Bind();
    SetEvent();
  }

  void SetSiblingIndex(int showingPanelCount) override {
    this->GetObject().SetSiblingIndex(showingPanelCount);
  }

  Task OnShowPanel(int showingPanelCount) override {
    this->_prop->SetSortedOrder(showingPanelCount);
    OnShow();
    co_await PlayShowAnimation();
    OnFinishShowAnimation();
  }

  Task OnHidePanel() override {
    OnHide();
    co_await PlayHideAnimation();
    OnFinishHideAnimation();
  }

  // Repeats OnShow without a fade or a new sorted order, so an override of OnShow must tolerate
  // being called on a panel that is already showing.
  void RefreshPanel() override { OnShow(); }
  void ShowPanel() { this->GetObject().SetActive(true); }
  void HidePanel() { this->GetObject().SetActive(false); }

 protected:
  void SetEvent() override {
    if (_closeBtn) _closeBtn->OnClick().Subscribe(this, [this] { OnClickCloseBtn(); });
  }

  virtual void OnInitialize() = 0;
  virtual void OnShow() = 0;
  virtual void OnHide() = 0;
  virtual void OnFinishShowAnimation() {}
  virtual void OnFinishHideAnimation() {}
  virtual void OnClickCloseBtn() { PanelManager::Instance()->HidePanel(*this); }

  /// Takes the place of any fade that is under way.
  Tween FadeTo(float alpha, float duration) const {
    Tween::Kill(_canvasGroup);
    return UiTween::Fade(_canvasGroup, alpha, duration);
  }

 private:
  Task PlayShowAnimation() {
    // The object is activated first so that the fade can be seen.
    ShowPanel();
    co_await FadeTo(1, FadeTime).From(0).SetEase(Ease::OutSine).SetClock(Clock::Real);
  }

  Task PlayHideAnimation() {
    co_await FadeTo(0, FadeTime).SetEase(Ease::OutSine).SetClock(Clock::Real);
    // Deactivation waits for the fade, or the panel would vanish at once.
    HidePanel();
  }

  Ref<Button> _closeBtn;
  Ref<CanvasGroup> _canvasGroup;
};

}  // namespace Ravelin::InGame
