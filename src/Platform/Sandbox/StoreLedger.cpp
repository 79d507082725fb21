#include "Platform/Sandbox/StoreLedger.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace Platform {

using Json = nlohmann::json;

NLOHMANN_JSON_SERIALIZE_ENUM(StoreLedger::State, {{StoreLedger::State::Confirmed, "confirmed"},
                                                  {StoreLedger::State::Open, "open"},
                                                  {StoreLedger::State::Deferred, "deferred"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoreLedger::Transaction, id, productId, state)

StoreLedger::StoreLedger(const std::filesystem::path& folder) : _file(folder / "store.json") {
  try {
    _transactions = Json::parse(std::ifstream(_file)).get<std::vector<Transaction>>();
  } catch (const Json::exception&) {
    _transactions.clear();  // A missing or damaged record is an empty one.
  }
}

StoreLedger::Transaction StoreLedger::Add(const std::string& productId, State state,
                                          std::int64_t time) {
  const std::string id = fmt::format("SANDBOX.{}.{}", time, _transactions.size() + 1);
  _transactions.push_back({.id = id, .productId = productId, .state = state});
  Save();
  return _transactions.back();
}

bool StoreLedger::Is(const std::string& id, State state) const {
  const auto found = std::ranges::find(_transactions, id, &Transaction::id);
  return found != _transactions.end() && found->state == state;
}

void StoreLedger::SetState(const std::string& id, State state) {
  const auto found = std::ranges::find(_transactions, id, &Transaction::id);
  if (found == _transactions.end()) return;
  found->state = state;
  Save();
}

void StoreLedger::Save() const {
  // Swapped in whole, so that a crash or a full disk cannot take the earlier purchases with it.
  constexpr int kIndent = 2;
  const std::filesystem::path draft = _file.string() + ".new";
  std::ofstream out(draft);
  out << Json(_transactions).dump(kIndent, ' ', false, Json::error_handler_t::replace) << '\n';
  out.close();
  std::error_code ignored;
  if (out) std::filesystem::rename(draft, _file, ignored);
}

}  // namespace Platform
