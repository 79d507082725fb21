#pragma once

#include "Shared/Prelude.h"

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

/// Scales its canvas by the height on a screen that is wider than the reference, else by the width.
class WideScreenResize final : public Component {
 private:
  void OnWake() override;
};

}  // namespace Ravelin
