#pragma once

#include <string>

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"

namespace Ravelin {

/// What European privacy law asks for: knowing who is covered, naming the partners that receive
/// data, and ways to write to us.
class GDPRService : public Singleton<GDPRService> {
 public:
  GDPRService() { InitIsGDPRTimeZone(); }

  void InitIsGDPRTimeZone();
  bool IsGDPRTimeZone() const { return _isGDPRTimeZone; }

  void OpenContactUsMailer() const;
  void OpenDeleteAllMyDataMailer() const;
  /// Fills in {os_name}, {app_version}, {model} and {idfa} in the body.
  void OpenMailer(const std::string& mailAdress, const std::string& subject,
                  std::string body) const;

  RowList<const GdprPartnerLinkDTO> GetGDPRPartnerLinks() const;
  /// The device's advertising id.
  std::string GetIDFA() const;

 private:
  bool _isGDPRTimeZone = false;
};

}  // namespace Ravelin
