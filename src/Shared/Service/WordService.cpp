/*
 * Looks a text up by its keyword in the master data and returns the first match as a copy.
 */
#include "Shared/Service/WordService.h"

#include "Shared/Database/DBModel.h"

namespace Ravelin {

std::string WordService::GetWord(std::string_view key) const {
  const auto* word =
      DBModel::I().Game.Word.Find([&](const auto& row) { return row.Keyword == key; });
  return word ? word->Text : "";
}

}  // namespace Ravelin
