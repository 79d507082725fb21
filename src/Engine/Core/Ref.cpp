/*
 * Reports a default identity as an empty handle and any other as a destroyed one, naming the
 * handle's type in the message.
 */
#include "Engine/Core/Ref.h"

#include <fmt/core.h>

#include <string_view>

namespace Engine {

void MissingReference::Throw(Identity identity, const char* where) {
  // `where` ends in "[T = Name]".
  std::string_view type = where;
  type = type.substr(type.rfind("T = ") + 4);
  type.remove_suffix(1);
  const char* state = identity == Identity{} ? "an empty" : "a destroyed";
  throw MissingReference(fmt::format("{} Ref<{}> was used", state, type));
}

}  // namespace Engine
