#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Platform {

/// The sandbox store's own record of what was bought. It is a file apart from the save, so that it
/// outlives a wiped save as a store account would.
class StoreLedger {
 public:
  enum class State { Deferred, Open, Confirmed };

  struct Transaction {
    std::string id;
    std::string productId;
    State state = State::Open;
  };

  explicit StoreLedger(const std::filesystem::path& folder);

  /// Oldest first.
  const std::vector<Transaction>& Transactions() const { return _transactions; }
  /// The time goes into the id, which so stays unique even when the file is lost.
  Transaction Add(const std::string& productId, State state, std::int64_t time);
  bool Is(const std::string& id, State state) const;
  void SetState(const std::string& id, State state);

 private:
  void Save() const;

  std::filesystem::path _file;
  std::vector<Transaction> _transactions;
};

}  // namespace Platform
