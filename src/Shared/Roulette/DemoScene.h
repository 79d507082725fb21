#pragma once

#include "Shared/Prelude.h"

namespace QM::Roulette {

class RoulettePanel;

/// Shows how a host uses the roulette. The R key starts it afresh.
class DemoScene : public Component {
 public:
  void Describe(Fields& fields) override;

  void ReciveRouletteReward();
  void Close() { _isReciveReward = true; }

 protected:
  void OnStart() override;

 private:
  Ref<RoulettePanel> _roulettePanel;
  bool _isReciveReward = false;
};

}  // namespace QM::Roulette
