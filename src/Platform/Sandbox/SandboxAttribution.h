#pragma once

#include "Engine/Core/Lifetime.h"
#include "Platform/Attribution.h"

namespace Platform {

class EventLog;

/// Logs attribution events under the service name "attribution". Keys and receipts are left out.
class SandboxAttribution final : public Attribution {
 public:
  explicit SandboxAttribution(EventLog& log) : _log(log) {}

  void Connect(const std::string& apiKey) override;
  void SubscribeToAdRevenue(Adverts& adverts) override;
  void SendEvent(const std::string& name) override;
  void SendTransaction(const PurchaseTransaction& transaction) override;

 private:
  EventLog& _log;
  Engine::Scope _scope;
};

}  // namespace Platform
