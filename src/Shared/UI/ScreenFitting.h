#pragma once

#include "Shared/Prelude.h"
#include "Shared/Utility/Global/GlobalParameter.h"

namespace Ravelin {

/// Keeps the chosen edges of its rectangle inside the screen's safe area.
class SafeAreaBounds final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnWake() override;
  void Adjust() const;

  bool _top = true;
  bool _bottom = false;
  bool _left = false;
  bool _right = false;
};

/// Scales its canvas by the height on a screen that is wider than the reference; on any other the
/// canvas keeps its own setting.
class WideScreenResize final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Height over width, below which a screen counts as wide.
  float WideScreenJudgeRate = GlobalParameter::ScreenSize.y / GlobalParameter::ScreenSize.x;

 private:
  void OnWake() override;
};

}  // namespace Ravelin
