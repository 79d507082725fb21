#pragma once

#include "InGame/Common/Wave/WaveManagerModel.h"
#include "Shared/MVVM/VM.h"

namespace Ravelin::InGame {

/// Gives the wave manager its place in the scene, and the saved wave.
class WaveManagerVM final : public VM<WaveManagerModel> {
 public:
  void Init(std::shared_ptr<WaveManagerModel> model) override;
};

}  // namespace Ravelin::InGame
