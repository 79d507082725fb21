#pragma once

#include <string>

namespace Platform {

class Adverts;

/// A purchase, as the attribution service wants to hear of it.
struct PurchaseTransaction {
  std::string productId;
  std::string currencyCode;
  int quantity = 1;
  double unitPrice = 0;
  std::string transactionId;
  std::string receipt;
  std::string signature;
};

/// The service that tells which campaign brought a player, and what the player was worth.
class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void Connect(const std::string& apiKey) = 0;
  virtual void SubscribeToAdRevenue(Adverts& adverts) = 0;
  virtual void SendEvent(const std::string& name) = 0;
  virtual void SendTransaction(const PurchaseTransaction& transaction) = 0;
};

}  // namespace Platform
