#pragma once

#include <functional>

#include "Engine/Tween/Tween.h"
#include "Shared/Prelude.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Rezoz::Popup {

using namespace Ravelin;

/// A modal window of the game, which fades on real time and destroys itself once it has hidden.
/// Its object needs a canvas group. Open one with `PopupManager::Create`, `Init` and `Show`.
class BasePopup : public Component {
 public:
  static constexpr float FadeTime = 0.25f;

  void Describe(Fields& fields) override;
  virtual void Init();
  virtual void Show();
  /// Only the first call counts.
  virtual void Hide();

  /// Whether a fade is under way.
  bool IsPlaying() const { return _fade.IsActive(); }
  /// Once, when the player has chosen a way out.
  const Subject<>& OnClose() const { return _onClose; }
  /// When it has faded in.
  const Subject<>& OnShow() const { return _onShow; }
  /// When it is destroyed, for whatever reason.
  const Subject<>& OnHide() const { return _onHide; }
  Task WaitUntilHide();

 protected:
  virtual bool IsCloseByBackground() const { return true; }
  void OnDestroy() override { _onHide.Emit(); }
  virtual void Bind() {}
  /// Wires the close button and the background to `OnDismissed`.
  virtual void SetEvent();
  virtual void OnDismissed() { Close(); }

  /// From the report of the close, or the start of the fade-out.
  bool IsClosing() const { return _hasReportedClose || _isHiding; }
  void ReportClose();
  /// Reports the close and hides.
  void Close();
  /// Answers a button, if there is one, until the popup is closing.
  void OnTap(const Ref<Button>& button, std::function<void()> action);

  Ref<Button> _closeBtn;

 private:
  Tween Fade(float from, float to);

  Ref<Image> _backGround;
  Subject<> _onClose;
  Subject<> _onShow;
  Subject<> _onHide;
  Tween _fade;
  bool _hasReportedClose = false;
  bool _isHiding = false;
};

}  // namespace Rezoz::Popup

namespace Ravelin::InGame {
using namespace ::Rezoz::Popup;
}  // namespace Ravelin::InGame
