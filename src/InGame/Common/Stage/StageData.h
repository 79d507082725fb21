#pragma once

#include <memory>
#include <vector>

#include "InGame/Common/Stage/StageModel.h"

namespace Ravelin::InGame {

class StageVM;

/// One stage as it is laid out in the field.
struct StageData {
  /// Empty while the stage has no scene object.
  Ref<StageVM> Stage;
  std::shared_ptr<StageModel> Model;
  MapLayoutDTO MapLayOut;
  /// True until its first scene object has been initialised.
  bool IsNewlyCreated = true;
};

using StageList = std::vector<std::shared_ptr<StageData>>;

}  // namespace Ravelin::InGame
