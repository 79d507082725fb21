#pragma once

#include <string>

#include "Engine/Tween/Ease.h"
#include "Shared/Prelude.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Ravelin::InGame {

/// Pops a short message up over the fight, and takes it away again.
class AnnounceUIView final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init() const { Hide(); }

  /// Cuts a running announcement short.
  void Announce(const std::string& message);
  void Show() const { _animRoot->GetObject().SetActive(true); }
  void Hide() const { _animRoot->GetObject().SetActive(false); }

 private:
  Task Play();

  Ref<Transform> _animRoot;
  Ref<Text> _text;
  float _inDuration = 0.5f;
  float _stayDuration = 1;
  float _outDuration = 0.5f;
  Ease _inEase = Ease::OutBack;
  Ease _outEase = Ease::InBack;
  Scope _announcement;
};

}  // namespace Ravelin::InGame
