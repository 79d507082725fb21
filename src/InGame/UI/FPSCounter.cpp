/*
 * Keeps a smoothed frame rate on screen. A visibility message switches the object and its
 * per-frame update together.
 */
#include "InGame/UI/FPSCounter.h"

#include <fmt/format.h>

#include "Common/Messages.h"
#include "Engine/Ui/Widgets/Text.h"
#include "Shared/Service/DebugService.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(FPSCounter);

void FPSCounter::Describe(Fields& fields) { fields.Required("_text", _text); }

void FPSCounter::Init() {
  Bus::Receive<SetFPSCounterVisibilityMessage>().Subscribe(
      this, [this](const SetFPSCounterVisibilityMessage& message) {
        message.IsVisible ? Show() : Hide();
      });
  // Covers a setting that was already on before this subscription existed.
  if (DebugService::IsFPSCounterVisible()) Show();
}

void FPSCounter::Show() {
  GetObject().SetActive(true);
  // A repeated Show keeps the updater that is already running.
  if (!_fpsUpdater.IsActive()) _fpsUpdater = EveryFrame([this] { UpdateFPS(); });
}

void FPSCounter::Hide() {
  GetObject().SetActive(false);
  _fpsUpdater.Dispose();
}

void FPSCounter::UpdateFPS() {
  // Real time keeps the reading independent of how the game clock is scaled.
  _fps.AddFrame(Time::Delta(Clock::Real));
  _text->SetText(fmt::format("FPS: {:.1f}", _fps.FPS()));
}

}  // namespace Ravelin::InGame
