#include "Platform/Sandbox/SandboxAttribution.h"

#include "Platform/Sandbox/AdRevenue.h"
#include "Platform/Sandbox/EventLog.h"

namespace Platform {
namespace {

constexpr std::string_view kService = "attribution";

}  // namespace

void SandboxAttribution::Connect(const std::string& /*apiKey*/) {
  _log.Append(kService, "connect");
}

void SandboxAttribution::SubscribeToAdRevenue(Adverts& adverts) {
  LogAdRevenue(_scope, adverts, _log, kService);
}

void SandboxAttribution::SendEvent(const std::string& name) { _log.Append(kService, name); }

void SandboxAttribution::SendTransaction(const PurchaseTransaction& transaction) {
  _log.Append(kService, "transaction",
              {{"product", transaction.productId},
               {"currency", transaction.currencyCode},
               {"quantity", static_cast<double>(transaction.quantity)},
               {"unit_price", transaction.unitPrice}});
}

}  // namespace Platform
