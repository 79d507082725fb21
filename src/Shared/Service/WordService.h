#pragma once

#include <string>
#include <string_view>

#include "Shared/Prelude.h"

namespace Ravelin {

/// The texts of the master table "word".
class WordService : public Singleton<WordService> {
 public:
  /// Empty for an unknown key.
  std::string GetWord(std::string_view key) const;
};

}  // namespace Ravelin
