/*
 * Mirrors the state of the adverts onto a prefab screen by polling. A timer waits until an advert
 * plays or a banner is shown, then makes the screen, which refreshes itself late in each frame
 * from the same SandboxAdverts. The one thing it sends back is a click on the close button, which
 * ends the playing advert early.
 */
#include "Platform/Sandbox/SampleAdvertScreen.h"

#include <cmath>

#include "Engine/Input/Input.h"
#include "Engine/Ui/Widgets/Button.h"
#include "Engine/Ui/Widgets/Image.h"
#include "Engine/Ui/Widgets/Text.h"
#include "Platform/Sandbox/SandboxAdverts.h"

namespace Platform {

using namespace Engine;

REGISTER_COMPONENT(SampleAdvertScreen);

void SampleAdvertScreen::OpenWhenNeeded(Owner owner, SandboxAdverts& adverts) {
  const auto isNeeded = [&adverts] {
    return adverts.Playing() || adverts.IsBannerShown(AdFormat::Banner) ||
           adverts.IsBannerShown(AdFormat::Rectangle);
  };
  Timer::When(owner, isNeeded, [&adverts] {
    Instantiate<SampleAdvertScreen>(Template::Load("Prefabs/Sandbox/SampleAdverts"))->Init(adverts);
  });
}

void SampleAdvertScreen::Describe(Fields& fields) {
  fields.Required("_banner", _banner);
  fields.Required("_rectangle", _rectangle);
  fields.Required("_fullScreen", _fullScreen);
  fields.Required("_videoOnly", _videoOnly);
  fields.Required("_countdown", _countdown);
  fields.Required("_progress", _progress);
  fields.Required("_close", _close);
}

void SampleAdvertScreen::Init(SandboxAdverts& adverts) {
  KeepAcrossLoads(GetObject());
  // This handler and the frame callback below hold `adverts` by reference, so it must outlive the
  // screen.
  _close->OnClick().Subscribe(this, [&adverts] { adverts.CloseEarly(); });
  EveryLateFrame([this, &adverts] { Refresh(adverts); });
}

void SampleAdvertScreen::Refresh(const SandboxAdverts& adverts) {
  const auto& playing = adverts.Playing();
  // Tested before SetActive below, so it is true only in the frame where the advert appears. Input
  // held from the game is released then, and not again during playback.
  if (playing && !_fullScreen->IsActiveSelf()) Input::I().ReleaseAll();

  // Banners give way to a full-screen advert and return after it, as their shown flags are left
  // alone.
  _banner->SetActive(!playing && adverts.IsBannerShown(AdFormat::Banner));
  _rectangle->SetActive(!playing && adverts.IsBannerShown(AdFormat::Rectangle));
  _fullScreen->SetActive(playing.has_value());
  if (!playing) return;

  _videoOnly->SetActive(playing->format == AdFormat::Rewarded);
  // Rounding up shows 5 while 4.2 seconds are left, and 0 only once no time remains.
  _countdown->SetText(fmt::format("{:.0f}", std::ceil(playing->secondsLeft)));
  _progress->SetFillAmount(
      Ratio(static_cast<float>(playing->secondsLeft), static_cast<float>(playing->seconds)));
}

}  // namespace Platform
