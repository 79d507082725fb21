/*
 * Decides from the device's time zone whether the player counts as covered by the privacy rules,
 * and builds the mails that a player can send. The constructor checks the zone once and the result
 * is kept until InitIsGDPRTimeZone runs again. Both ready-made mails take address, subject and
 * body from WordService and pass them to OpenMailer, which fills in the device details and opens a
 * mailto address.
 */
#include "Shared/Service/GDPRService.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "Platform/Device.h"
#include "Platform/Services.h"
#include "Platform/UrlOpener.h"
#include "Shared/Service/WordService.h"
#include "Shared/Utility/QMAppVersion.h"
#include "Shared/Utility/QMUtil.h"

namespace Ravelin {
namespace {

// A zone id has to match one of these names exactly, letter case included.
constexpr auto kGdprTimeZoneNames = std::to_array<std::string_view>({
    "Europe/Vienna",    "Europe/Brussels",    "Europe/Sofia",      "Europe/Zagreb",
    "Asia/Famagusta",   "Asia/Nicosia",       "Europe/Prague",     "Europe/Copenhagen",
    "Europe/Tallinn",   "Europe/Helsinki",    "Europe/Paris",      "Europe/Berlin",
    "Europe/Athens",    "Europe/Budapest",    "Europe/Dublin",     "Europe/Rome",
    "Europe/Riga",      "Europe/Vilnius",     "Europe/Luxembourg", "Europe/Malta",
    "Europe/Amsterdam", "Europe/Warsaw",      "Europe/Lisbon",     "Atlantic/Azores",
    "Atlantic/Madeira", "Europe/Bucharest",   "Europe/Bratislava", "Europe/Ljubljana",
    "Europe/Madrid",    "Atlantic/Canary",    "Africa/Ceuta",      "Europe/Stockholm",
    "Europe/Vaduz",     "Atlantic/Reykjavik", "Europe/Oslo",       "Europe/London",
    "Europe/Zurich",
});

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
  auto at = text.find(placeholder);
  while (at != std::string::npos) {
    text.replace(at, placeholder.size(), value);
    // The search goes on behind the inserted value, so a value that contains the placeholder is
    // not expanded again and the loop ends. A three-letter value put in at position 5 moves the
    // next search to 8.
    at = text.find(placeholder, at + value.size());
  }
}

}  // namespace

void GDPRService::InitIsGDPRTimeZone() {
  _isGDPRTimeZone = std::ranges::count(kGdprTimeZoneNames, Platform::Get().device.TimeZoneId()) > 0;
}

void GDPRService::OpenContactUsMailer() const {
  const auto& words = WordService::I();
  OpenMailer(words.GetWord("cs_mail_adress"), words.GetWord("cs_mail_subject"),
             words.GetWord("cs_mail_body"));
}

void GDPRService::OpenDeleteAllMyDataMailer() const {
  const auto& words = WordService::I();
  OpenMailer(words.GetWord("delete_all_my_data_mail_adress"),
             words.GetWord("delete_all_my_data_mail_subject"),
             words.GetWord("delete_all_my_data_mail_body"));
}

// The body comes in by value because the placeholders are replaced in place.
void GDPRService::OpenMailer(const std::string& mailAdress, const std::string& subject,
                             std::string body) const {
  const Platform::Device& device = Platform::Get().device;
  ReplaceAll(body, "{os_name}", device.OperatingSystem());
  ReplaceAll(body, "{app_version}", QMAppVersion::GetAppVersion());
  ReplaceAll(body, "{model}", device.Model());
  ReplaceAll(body, "{idfa}", GetIDFA());
  // Escaping comes after the placeholders are filled, so a space or an ampersand in the device
  // values is encoded too and cannot cut the body short.
  Platform::Get().urlOpener.Open("mailto:" + mailAdress + "?subject=" + QMUtil::EscapeUrl(subject) +
                                 "&body=" + QMUtil::EscapeUrl(body));
}

RowList<const GdprPartnerLinkDTO> GDPRService::GetGDPRPartnerLinks() const {
  return DBModel::I().Game.GdprPartnerLink.Values();
}

std::string GDPRService::GetIDFA() const { return Platform::Get().device.AdvertisingId(); }

}  // namespace Ravelin
