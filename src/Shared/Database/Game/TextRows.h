#pragma once

#include <string>

#include "Shared/Database/Base/BaseDTO.h"

// Master data of texts, tunable numbers and what the app tells the outside.

namespace Shared::Database {

/// A text that code asks for by keyword.
struct WordDTO : MasterVO {
  int Id = 0;
  std::string Keyword;
  std::string Text;
};

/// A tunable number that code asks for by keyword.
struct ParameterDTO : MasterVO {
  int Id = 0;
  std::string Keyword;
  float Number = 0;
};

/// A stage that is reported to the attribution service when reached.
struct TenjinEventDTO : MasterVO {
  int Id = 0;
  int OrderId = 0;  // A stage index.
};

/// A local notification.
struct PushDTO : MasterVO {
  int Id = 0;
  int Time = 0;  // Seconds after leaving the app.
  std::string Title;
  std::string Desc;
};

/// A partner listed in the data-sharing settings.
struct GdprPartnerLinkDTO : MasterVO {
  int Id = 0;
  std::string Title;
  std::string Url;
};

}  // namespace Shared::Database
