/*
 * Hands the model to the base class first, then sets the saved wave on it through _prop.
 */
#include "InGame/Common/Wave/WaveManagerVM.h"

#include "Shared/Service/StageProgressService.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(WaveManagerVM);

void WaveManagerVM::Init(std::shared_ptr<WaveManagerModel> model) {
  VM::Init(std::move(model));
  _prop->SetWave(StageProgressService::I().CurrentWave());
}

}  // namespace Ravelin::InGame
