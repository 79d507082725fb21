#pragma once

#include <string>

#include "Engine/Reactive/Subject.h"
#include "Engine/Ui/Widgets/Pressable.h"

namespace Engine {

class Text;

/// One line that takes what is typed, from a tap on it until Return, Escape or a touch elsewhere.
class TextField : public Pressable {
 public:
  void Describe(Fields& fields) override;

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);

  const Subject<std::string>& OnEndEdit() const { return _onEndEdit; }

 protected:
  void OnWake() override { Show(); }
  void OnDisable() override;
  void OnTap() override;

 private:
  void Type(const std::string& typed);
  void Press(const std::string& key);
  void EndEditing();
  void Show();

  std::string _text;
  int _maxLength = 64;
  /// Should be aligned to the left.
  Ref<Text> _label;
  Ref<SceneObject> _placeholder;
  /// A child of the label, anchored to its left.
  Ref<RectTransform> _caret;

  bool _isEditing = false;
  Scope _editing;
  Subject<std::string> _onEndEdit;
};

}  // namespace Engine
