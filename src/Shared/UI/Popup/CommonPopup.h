#pragma once

#include <string>

#include "Shared/UI/Popup/BasePopup.h"

namespace Ravelin {

/// A title, a text and up to two answers.
class CommonPopup final : public QM::Shared::BasePopup {
 public:
  /// The template decides which buttons show.
  void Init(std::string title, std::string desc) const;
  void Init(std::string title, std::string desc, std::string yes) const;
  void Init(std::string title, std::string desc, std::string yes, std::string no) const;
};

}  // namespace Ravelin
