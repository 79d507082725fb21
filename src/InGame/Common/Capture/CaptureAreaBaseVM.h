#pragma once

#include "InGame/Common/Capture/CaptureAreaModel.h"
#include "Shared/MVVM/VM.h"

namespace Ravelin::InGame {

class CaptureAreaSkinBase;
class StayArea;
class WayPoint;

/// The circle in which a stage is taken.
class CaptureAreaBaseVM : public VM<CaptureAreaModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<CaptureAreaModel> model) override;
  void Show() override;
  void Hide() override;
  const Ref<WayPoint>& GetWayPoint() const { return _wayPoint; }

 protected:
  void Bind() override;
  void OnCaptureCompleted() const;

  Ref<CaptureAreaSkinBase> _skin;
  Ref<StayArea> _stayArea;

 private:
  Ref<WayPoint> _wayPoint;
  Template _captureEffect;
};

/// Standing in it lowers the enemy's flag; ours then rises by itself.
class CaptureAreaVM final : public CaptureAreaBaseVM {
 public:
  void Describe(Fields& fields) override;

 private:
  void SetEvent() override;
  bool IsOpen() const { return !_prop->IsCaptured().Value() && !_prop->IsCapturing().Value(); }
  void OnCaptureBegin();

  float _captureTime = 4;
};

/// Filling it is the capture.
class CaptureAreaButtonVM final : public CaptureAreaBaseVM {
 private:
  void SetEvent() override;
};

}  // namespace Ravelin::InGame
