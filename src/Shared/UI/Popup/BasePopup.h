#pragma once

#include <functional>
#include <vector>

#include "Shared/UI/Popup/BaseAnimator.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace QM::Shared {

/// What one of a popup's buttons does: a list of actions, which at first only hides the popup.
class Answer {
 public:
  void Add(Callback<> action) { _actions.push_back(std::move(action)); }
  void Replace(Callback<> action) { _actions = {std::move(action)}; }
  void operator()() const {
    for (const Callback<>& action : std::vector(_actions)) {
      action();
    }
  }

 private:
  std::vector<Callback<>> _actions;
};

/// A popup of the framework. Yes, No and Close each answer their first tap only, and the popup
/// destroys itself once it has hidden. It works on real time, as it may open under the pause.
class BasePopup : public BaseAnimator {
 public:
  void Describe(Fields& fields) override;

  virtual void Show(Callback<> callback = nullptr);
  virtual void Hide(Callback<> callback = nullptr);
  void HideCloseBtn() const;
  /// Once, after the hide animation.
  const Subject<>& OnHide() const { return _onHide; }

  Answer YesEvent;
  Answer NoEvent;
  Answer CloseEvent;
  /// Meant for the shade behind the popup. No button runs it, so it answers only a caller.
  Answer BgPanelEvent;

 protected:
  /// Between two taps that count, on buttons that stay in use.
  static constexpr float InputInterval = 0.5f;

  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;
  /// Answers the first tap of each burst.
  void OnTap(const Ref<Button>& button, float interval, std::function<void()> action);

  Ref<Text> _title;
  Ref<Text> _description;
  Ref<Button> _yesBtn;
  Ref<Button> _noBtn;
  Ref<Button> _closeBtn;
  Ref<Text> _yesTxt;
  Ref<Text> _noTxt;

 private:
  Task HideRoutine(Callback<> callback);

  std::string ShowStateName = "Show";
  std::string HideStateName = "Hide";
  Subject<> _onHide;
  bool _isHiding = false;
};

}  // namespace QM::Shared
